#pragma once

#include "platform/display/group.hpp"

namespace jumblix {
struct Services;
}

namespace jumblix::sports {

/// Where the character's feet rest, deep in the cloth.
inline constexpr double trampolineRestY = 1270 + 187;

/// Builds the park and the trampoline, and puts the character in it. Answers the cloth.
Node& buildTrampolineScene(const Services& services, Group& group, Node& character);

}  // namespace jumblix::sports
