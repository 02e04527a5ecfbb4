/*
 * Commands enlist themselves by address as they are constructed, and all() hands out the list.
 */
#include "content/command.hpp"

#include <vector>

namespace jumblix::content {
namespace {

std::vector<const Command*>& registry() {
  // Local, so that it exists before the first command whichever source file is initialized first.
  static std::vector<const Command*> commands;
  return commands;
}

}  // namespace

Command::Command(std::string_view commandName, std::string_view usageText,
                 int (*body)(const Invocation&))
    : name(commandName), usage(usageText), run(body) {
  registry().push_back(this);
}

std::span<const Command* const> Command::all() {
  return registry();
}

}  // namespace jumblix::content
