#pragma once

#include <span>
#include <string>
#include <string_view>

namespace jumblix::content {

struct Invocation {
  std::span<const std::string> arguments;  ///< those after the command's name
  std::string resourceFolder;
};

/// A sub-command of jumblix-content, for judging results. Define one at namespace scope. It returns
/// the exit code, or throws: std::invalid_argument for wrong arguments, which prints the usage.
struct Command {
  Command(std::string_view commandName, std::string_view usageText, int (*body)(const Invocation&));

  static std::span<const Command* const> all();

  std::string_view name;
  std::string_view usage;
  int (*run)(const Invocation&);
};

}  // namespace jumblix::content
