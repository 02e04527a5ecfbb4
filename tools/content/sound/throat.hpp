#pragma once

#include <span>

#include "content/sound/articulation.hpp"

namespace jumblix::content::sound {

/// What makes one character's voice its own.
struct Throat {
  /// The pitch of calm speech, in hertz.
  double pitch = 250;
  /// How far the pitch follows a phrase's contour: below 1 is a drawl, above 1 is lively.
  double range = 1;
  /// How much higher the mouth resonates than a grown man's; a child's is about 1.3.
  double smallness = 1.3;
  /// Above this frequency the overtones fall away faster.
  double brightness = 3000;
  /// From 0 to 1: the air in the voice, and its growl.
  double airiness = 0.1;
  double roughness = 0;
};

/// The sound of a throat that goes through the poses; a full vowel has a mean square near 1/2.
Signal speak(const Throat& throat, std::span<const Pose> poses, Dice& dice);

}  // namespace jumblix::content::sound
