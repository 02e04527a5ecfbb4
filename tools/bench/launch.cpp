/*
 * Times launches by running this same program again with a flag that makes it draw one picture.
 * The new process writes its clock's reading to its standard output, which is a temporary file
 * that the parent reads once the process has ended. The parent's part is `measureLaunch`; the two
 * functions at the end run in the new process and answer through `answer`.
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/in_window.hpp"
#include "bench/figures.hpp"
#include "bench/floor.hpp"
#include "bench/parts.hpp"
#include "bench/process.hpp"
#include "platform/files/files.hpp"
#include "player/player.hpp"

namespace jumblix::bench {
namespace {

constexpr int numLaunches = 7;
constexpr double launchBudget = 350;
constexpr PixelSize windowSize{1024, 768};
constexpr double windowLaunchBudget = 250;

void answer(Millis end) {
  std::fwrite(&end, sizeof end, 1, stdout);
  // `std::_Exit` does not flush, so the answer given in a window would be lost without this.
  std::fflush(stdout);
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

void copyOut(std::FILE* said) {
  // The new process wrote through the same open file, which leaves the shared position at its end.
  std::rewind(said);
  std::array<char, 4096> block{};
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), said)) {
    std::fwrite(block.data(), 1, count, stderr);
  }
}

/// The new process answers with its clock's reading at the first picture. What it says on the way
/// is shown only if it fails: a machine without a sound card, say, has a sound library complain at
/// every start.
double timeLaunch(const std::vector<std::string>& flags) {
  const File answered(std::tmpfile(), std::fclose);
  const File said(std::tmpfile(), std::fclose);
  std::vector<const char*> arguments{"jumblix-bench"};
  for (const std::string& flag : flags) arguments.push_back(flag.c_str());
  // The new process must read the same kind of clock, or its answer could not be compared with
  // `start`.
  if (usesProcessorTime()) arguments.push_back(processorTimeFlag);
  arguments.push_back(nullptr);

  // The monotonic clock is common to all processes, so the start is taken here. Processor time
  // begins at zero in a new process, whose reading is then the whole cost.
  const Millis start = usesProcessorTime() ? Millis{} : now();
  const bool drawn = answered && said && inOwnProcess([&] {
                       dup2(fileno(answered.get()), STDOUT_FILENO);
                       dup2(fileno(said.get()), STDERR_FILENO);
                       execv("/proc/self/exe", const_cast<char* const*>(arguments.data()));
                       // Reached only if `execv` fails, as it does not return otherwise.
                       return false;
                     });
  Millis end{};
  // `pread` takes its own offset, so the position left by the writer does not matter. A process
  // that ended without answering gives a short read and counts as failed.
  if (!drawn || pread(fileno(answered.get()), &end, sizeof end, 0) != sizeof end) {
    if (said) copyOut(said.get());
    throw std::runtime_error("the game did not start");
  }
  return (end - start).count();
}

double timeLaunchInWindow() {
  const TemporaryFolder documents;
  return timeLaunch({firstPictureInWindowFlag, documents.path()});
}

}  // namespace

void measureLaunch() {
  std::vector<double> times(numLaunches);
  std::ranges::generate(times, [] { return timeLaunch({firstPictureFlag}); });
  printHeading("Launch, with an empty documents folder and no window");
  // The median of 7 is the fourth in order, so up to three slow launches cannot raise it above the
  // others.
  print({"to the first picture", median(times), "ms", launchBudget});

  const char* display = std::getenv("DISPLAY");
  if (!display || *display == '\0') {
    printHeading("Launch in a window: left out, as there is no display (try xvfb-run -a)");
    return;
  }
  std::ranges::generate(times, timeLaunchInWindow);
  printHeading(fmt::format("Launch in a window of {}x{}, with an empty documents folder",
                           windowSize.width, windowSize.height));
  // The note is a view of a temporary string that lives until this statement ends. A `Figure` kept
  // in a variable would outlast its text.
  print({"to the first picture", median(times), "ms", windowLaunchBudget,
         fmt::format("fastest {:.0f}, slowest {:.0f}", std::ranges::min(times),
                     std::ranges::max(times))});
}

void drawFirstPicture() {
  const OffscreenContext context(fullSize);
  Player game;
  Renderer renderer(game.platform);
  game.step();
  drawAndFinish(renderer, fullSize);
  answer(now());
}

void showFirstPictureInWindow(const std::string& documents) {
  // The game has nothing to save yet, and the window goes with the process.
  playInWindow({.size = windowSize, .data = documents}, [] {
    answer(now());
    std::_Exit(EXIT_SUCCESS);
  });
}

}  // namespace jumblix::bench
