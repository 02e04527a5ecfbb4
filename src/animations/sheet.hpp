#pragma once

#include <array>
#include <map>
#include <stdexcept>

#include "animations/channels.hpp"
#include "animations/clip.hpp"
#include "animations/curve.hpp"

namespace jumblix {

/// What is wrong with a clip file.
class ClipError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// A clip as its file gives it: key poses only.
struct Sheet {
  int frames = 1;
  std::map<const Channel*, Curve> curves;
  /// For legs 1 and 2, the sum of the leg's three rotations; empty where the foot is keyed itself.
  std::array<Curve, 2> soles;
};

/// Works out every frame, and keys each track on the frames on which it changes. Throws ClipError
/// if the sheet is incomplete.
Clip bake(const Sheet& sheet);

}  // namespace jumblix
