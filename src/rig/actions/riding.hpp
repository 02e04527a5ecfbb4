#pragma once

#include "rig/actions/moving.hpp"

// What skateboard, skis and snowboard have in common.

namespace jumblix {

/// The view's runSpeed, or else the usual step.
Step ridingStep(const CharView& view, double usual);
Step tripStep(const MotionParams& params);

/// An endless ride. While its start transition lasts, the rider sinks or rises to that height.
void startRide(CharView& view, std::string_view clip, AnimOptions options, double usualStep,
               double ridingY);

struct Stop {
  std::string_view clip;
  std::string_view label;
  double usualStep;
};

/// One pass of the ride, which slows down to about a fifth of its speed.
void rollOut(CharView& view, const Stop& stop, const MotionParams& params, AnimOptions options);

}  // namespace jumblix
