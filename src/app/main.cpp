#include <cstdio>

#include "app/app.hpp"
#include "app/flags.hpp"
#include "platform/files/folder_lock.hpp"
#include "platform/host/desktop.hpp"
#include "platform/host/window.hpp"

namespace jumblix {
namespace {

void play(const Flags& flags) {
  RuntimeOptions options = desktopOptions();
  flags.applyTo(options.profile);
  const FolderLock lock(options.profile.folders.documents);  // Before a window shows.

  Window window({.title = "Jumblix", .size = flags.size, .fullscreen = flags.fullscreen});
  options.profile.pixels = window.pixels();
  window.setIcon(options.profile.folders.resources + "/icons/256.png");

  Runtime runtime(std::move(options));
  const App app(runtime.platform());
  runtime.start();
  window.run(runtime);
}

}  // namespace
}  // namespace jumblix

int main(int argc, char** argv) {
  using namespace jumblix;
  const auto parsed = parseFlags(Program::game, {argv + 1, argv + argc});
  if (const auto* exit = std::get_if<EarlyExit>(&parsed)) return exit->print();
  if (const auto exit = lackOfResources(Program::game)) return exit->print();

  try {
    play(std::get<Flags>(parsed));
  } catch (const Window::Unavailable& error) {
    std::fprintf(stderr, "jumblix: %s\n", error.what());
    return 1;
  } catch (const FolderLock::InUse& error) {
    std::fprintf(stderr, "jumblix: %s\n", error.what());
    return 1;
  }
}
