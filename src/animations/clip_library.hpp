#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "animations/clip.hpp"

namespace jumblix {

/// The clip of this id ("s_run"), or nothing if there is none. It is baked afresh at every call,
/// so the caller may alter its copy.
std::optional<Clip> loadClip(std::string_view id);

/// The ids of all clips: the front view's, then the side view's.
std::vector<std::string_view> clipIds();

}  // namespace jumblix
