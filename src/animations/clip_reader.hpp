#pragma once

#include <span>
#include <string_view>

#include "animations/clip.hpp"
#include "animations/clip_files.hpp"

namespace jumblix {

/// Reads and bakes the file of this name; README.md in this folder describes the format. The other
/// files are those it may copy frames from. Throws ClipError, naming the file and the line.
Clip readClip(std::string_view name, std::span<const ClipFile> files);

}  // namespace jumblix
