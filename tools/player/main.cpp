/*
 * Answers each line of standard input with one line on standard output, until a command asks to
 * quit or the input ends. The lock on the documents folder is taken before the player is built; if
 * it is in use, nothing is played and the program ends with 1.
 */
#include <iostream>

#include "app/flags.hpp"
#include "platform/files/folder_lock.hpp"
#include "player/commands.hpp"
#include "player/player.hpp"

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): a fault ends it loudly
  using namespace jumblix;
  const auto parsed = parseFlags(Program::player, {argv + 1, argv + argc});
  if (const auto* exit = std::get_if<EarlyExit>(&parsed)) return exit->print();
  if (const auto exit = lackOfResources(Program::player)) return exit->print();
  const auto& flags = std::get<Flags>(parsed);

  RuntimeOptions options = headlessOptions();
  flags.applyTo(options.profile);
  options.profile.offline = !flags.probe;
  options.seed = flags.seed.value_or(options.seed);

  // Declared before the player, so that it is released only after the player is destroyed.
  std::optional<FolderLock> lock;
  try {
    lock.emplace(options.profile.folders.documents);
  } catch (const FolderLock::InUse& error) {
    std::cerr << "jumblix-play: " << error.what() << std::endl;
    return 1;
  }
  Player player(std::move(options));
  Commands commands(player);
  // With quitAsked tested first, no further line is waited for after quitting.
  for (std::string line; !commands.quitAsked() && std::getline(std::cin, line);) {
    std::cout << commands.answer(line) << std::endl;
  }
}
