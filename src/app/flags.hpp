#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/device/device_profile.hpp"

namespace jumblix {

enum class Program { game, player };

/// What the command line asks for.
struct Flags {
  std::optional<PixelSize> size;
  std::optional<std::string> data;
  std::optional<std::string> locale;
  std::optional<std::string> platform;
  std::optional<std::string> store;
  std::optional<std::string> server;
  std::optional<Endpoint> probe;
  std::optional<std::uint64_t> seed;
  bool fullscreen = false;

  void applyTo(DeviceProfile& profile) const;
};

/// The command line asks for help, or is wrong: the program says this and ends.
struct EarlyExit {
  std::string text;
  int code = 0;

  /// Answers the code.
  int print() const;
};

/// The arguments are those after the program's name.
std::variant<Flags, EarlyExit> parseFlags(Program program, std::span<const char* const> arguments);

/// Nothing when the program has all its resources; it checks before it opens anything.
std::optional<EarlyExit> lackOfResources(Program program);

/// A game whose documents folder it cannot write plays on without saving, and says this one line.
/// Nothing when it can, or has no folder.
std::optional<std::string> lackOfSaves(Program program, const std::string& documents);

}  // namespace jumblix
