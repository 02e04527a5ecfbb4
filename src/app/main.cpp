/*
 * Reads the command line and checks the resources, each of which can end the run with its own exit
 * code, then plays until the game ends.
 */
#include <cstdio>

#include "app/in_window.hpp"
#include "platform/files/folder_lock.hpp"
#include "platform/host/window.hpp"

int main(int argc, char** argv) {
  using namespace jumblix;
  const auto parsed = parseFlags(Program::game, {argv + 1, argv + argc});
  if (const auto* exit = std::get_if<EarlyExit>(&parsed)) return exit->print();
  if (const auto exit = lackOfResources(Program::game)) return exit->print();

  try {
    playInWindow(std::get<Flags>(parsed));
  } catch (const Window::Unavailable& error) {
    // Both expected failures are told on stderr and give exit code 1.
    std::fprintf(stderr, "jumblix: %s\n", error.what());
    return 1;
  } catch (const FolderLock::InUse& error) {
    std::fprintf(stderr, "jumblix: %s\n", error.what());
    return 1;
  }
}
