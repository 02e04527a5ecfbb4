/*
 * Runs the command named by the first argument, or else brings the content up to date. For that,
 * the arguments become build options, the list of compiled files becomes a project, and the
 * recipes' jobs are planned and handed to the build. Errors that the build reports are printed
 * together at the end, while an exception ends the run at once; either way the exit status is not
 * zero.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "content/command.hpp"
#include "content/files.hpp"
#include "content/jobs/build.hpp"
#include "content/jobs/plan.hpp"
#include "platform/files/resource_folder.hpp"

namespace jumblix::content {
namespace {

void printUsage(std::FILE* stream) {
  fmt::print(stream, "jumblix-content [--only PREFIX]... [--jobs N]\n");
  for (const Command* command : Command::all()) {
    fmt::print(stream, "jumblix-content {} {}\n", command->name, command->usage);
  }
}

BuildOptions parseOptions(std::span<const std::string> arguments) {
  // hardware_concurrency may answer 0 when it cannot tell, hence the minimum of 1.
  BuildOptions options{.resourceFolder = RESOURCE_FOLDER,
                       .threads = std::max(1, int(std::thread::hardware_concurrency())),
                       .showProgress = true,
                       .stamp = resourceStamp(PROJECT_VERSION)};
  if (const char* cache = std::getenv("JUMBLIX_CONTENT_CACHE")) options.cacheFolder = cache;
  // Options come in pairs, so a last --only without a value is refused. Prefixes add up, while a
  // later --jobs replaces an earlier one.
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const bool hasValue = i + 1 < arguments.size();
    if (arguments[i] == "--only" && hasValue) {
      options.only.push_back(arguments[i + 1]);
    } else if (arguments[i] == "--jobs" && hasValue && std::atoi(arguments[i + 1].c_str()) > 0) {
      options.threads = std::atoi(arguments[i + 1].c_str());
    } else {
      throw std::invalid_argument("cannot make sense of " + arguments[i]);
    }
  }
  return options;
}

Project thisProject() {
  // /proc/self/exe is the running program; its date lets the fingerprints refuse code that was
  // changed later.
  Project project{.folder = PROJECT_FOLDER,
                  .builtAt = std::filesystem::last_write_time("/proc/self/exe")};
  std::istringstream list(readFile(CODE_LIST));
  for (std::string line; std::getline(list, line);) {
    if (!line.empty()) project.compiledFiles.emplace_back(line);
  }
  return project;
}

int compileContent(std::span<const std::string> arguments) {
  const BuildOptions options = parseOptions(arguments);
  const BuildReport report = build(planJobs(thisProject(), Recipe::all()), options);
  for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
  // Nothing is printed when everything was current already.
  if (report.made + report.fetched + report.removed > 0) {
    fmt::print("content: {} jobs run, {} from the cache, {} up to date, {} old files removed\n",
               report.made, report.fetched, report.current, report.removed);
  }
  return report.errors.empty() ? 0 : 1;
}

int run(std::span<const std::string> arguments) {
  const std::string first = arguments.empty() ? "" : arguments.front();
  if (first == "--help") {
    printUsage(stdout);
    return 0;
  }
  for (const Command* command : Command::all()) {
    // The command gets the arguments after its own name, and its answer becomes the exit status.
    if (command->name == first) return command->run({arguments.subspan(1), RESOURCE_FOLDER});
  }
  return compileContent(arguments);
}

}  // namespace
}  // namespace jumblix::content

int main(int argc, char** argv) {
  try {
    // The vector lasts until run returns, so the spans into it stay valid.
    return jumblix::content::run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    // Bad arguments get the usage and status 2. This handler has to precede the next, which would
    // catch them too.
    fmt::print(stderr, "error: {}\n", error.what());
    jumblix::content::printUsage(stderr);
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
