#include "platform/host/desktop.hpp"

#include <array>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jumblix {
namespace {

Locale userLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* name = std::getenv(variable);
    if (name && *name != '\0') return Locale::fromName(name);
  }
  return {};
}

bool openInBrowser(std::string address) {
  std::string program = "xdg-open";
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    return false;
  }
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

RuntimeOptions desktopOptions() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return {.profile = {.locale = userLocale(), .folders = Folders::standard()},
          .seed = static_cast<std::uint64_t>(now.count()),
          .wallClock = [](Millis) { return std::time(nullptr); },
          .audio = Audio::Output::device,
          .addressOpener = openInBrowser,
          .keepJournal = false,
          .waitForRequests = false};
}

}  // namespace jumblix
