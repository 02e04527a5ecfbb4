/*
 * Plays the game in a desktop window: it settles the profile from the flags, locks the documents
 * folder, opens the window, hands the finished options to the runtime and stays until window.run()
 * returns.
 */
#include "app/in_window.hpp"

#include <cstdio>

#include "app/app.hpp"
#include "platform/files/folder_lock.hpp"
#include "platform/host/desktop.hpp"
#include "platform/host/window.hpp"

namespace jumblix {

void playInWindow(const Flags& flags, const std::function<void()>& onPicture) {
  RuntimeOptions options = desktopOptions();
  flags.applyTo(options.profile);
  options.profile.folders.saves = saveNames();
  if (options.profile.folders.documents.empty()) {
    std::fputs("jumblix: there is no home folder, so the game is not saved (--data DIR saves it)\n",
               stderr);
  }
  const FolderLock lock(options.profile.folders.documents);  // Before a window shows.
  if (const auto unsaved = lackOfSaves(Program::game, options.profile.folders.documents)) {
    std::fprintf(stderr, "%s\n", unsaved->c_str());
  }

  Window window({.title = "Jumblix", .size = flags.size, .fullscreen = flags.fullscreen});
  options.profile.pixels = window.pixels();
  window.setIcon(options.profile.folders.resources + "/icons/256.png");

  // The options are moved away here, so the profile has to be complete. Locals end in reverse
  // order: the game, the runtime, the window and last the lock.
  Runtime runtime(std::move(options));
  const App app(runtime.platform());
  runtime.start();
  window.run(runtime, onPicture);
}

}  // namespace jumblix
