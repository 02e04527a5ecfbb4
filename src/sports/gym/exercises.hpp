#pragma once

#include <span>

#include "characters/ids.hpp"
#include "rig/view/rot_limits.hpp"
#include "sports/gym/equipment.hpp"
#include "sports/gym/rep_engine.hpp"

namespace jumblix::sports {

struct ShadowPlace {
  Point offset;  ///< From loadedPlace.
  double xRatio = 1;
  double yRatio = 1;
};

/// One of the gym's twelve.
struct Exercise {
  std::string_view id;
  Posture charSide;
  double charScale;
  RepConfig reps;
  bool flipHands = false;
  bool hideSleeveDetail = false;  ///< On the right arm.
  RotLimits rotLimits;
  std::optional<ShadowPlace> shadow;
  EquipmentMaker equipment = nullptr;
};

std::span<const Exercise> gymExercises();

/// The row outlasts the sport.
std::unique_ptr<SportModule> createExercise(const SportParams& params, const Exercise& exercise);

}  // namespace jumblix::sports
