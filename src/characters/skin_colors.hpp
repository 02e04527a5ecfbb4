#pragma once

#include <array>
#include <optional>

#include "characters/ids.hpp"

namespace jumblix {

/// Red, green and blue from 0 to 255.
using Rgb255 = std::array<int, 3>;

/// The colours that the children's white skin art is tinted with. Records count them from 1.
inline constexpr std::array<Rgb255, 4> skinColors255{
    {{234, 150, 121}, {213, 134, 94}, {185, 122, 101}, {164, 107, 94}}};

/// The colour of an animal's hands. The children have none: they take a skin colour.
constexpr std::optional<Rgb255> handColor255(CharID id) {
  switch (id) {
    case CharID::char4: return Rgb255{51, 127, 89};
    case CharID::char5: return Rgb255{255, 255, 255};
    case CharID::char8: return Rgb255{173, 147, 124};
    default: return std::nullopt;
  }
}

constexpr bool hasSkinColor(CharID id) {
  return !handColor255(id);
}

}  // namespace jumblix
