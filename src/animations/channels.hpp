#pragma once

#include <optional>
#include <string>
#include <vector>

#include "animations/clip.hpp"

namespace jumblix {

/// One field of one track: what a line of a clip file animates.
struct Channel {
  enum class IfUnwritten { zero, one, leftOut, error };

  std::string name;  ///< "char.y"; a rotation goes by the name of its track alone
  TrackId track;
  std::optional<double> Keyframe::*field;
  IfUnwritten ifUnwritten;

  bool isAngle() const { return field == &Keyframe::rot; }
};

const std::vector<Channel>& allChannels();

}  // namespace jumblix
