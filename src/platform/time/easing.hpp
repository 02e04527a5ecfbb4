#pragma once

namespace jumblix {

enum class Ease {
  linear,
  inQuad,
  outQuad,
  inOutQuad,
  outInQuad,
  inCubic,
  outCubic,
  inOutCubic,
  inQuart,
  outQuart,
  inOutQuart,
  inQuint,
  outQuint,
  inOutQuint,
  inCirc,
  outCirc,
  inOutCirc,
  inSine,
  outSine,
  inOutSine,
  inExpo,
  outExpo,
  inOutExpo,
  inBack,
  outBack,
  inOutBack,
  inElastic,
  outElastic,
  inOutElastic,
  inBounce,
  outBounce,
  inOutBounce,
};

/// The share of the way that is made after the share `t` of the time: exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double t);

}  // namespace jumblix
