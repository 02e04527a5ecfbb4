#pragma once

#include <span>
#include <string_view>

namespace jumblix {

struct ClipFile {
  std::string_view folder;  ///< "front", "side" or "poses"
  std::string_view name;
  std::string_view text;
};

/// The clip files that the build embeds into this library.
std::span<const ClipFile> clipFiles();

}  // namespace jumblix
