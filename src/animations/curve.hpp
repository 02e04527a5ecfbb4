#pragma once

#include <map>
#include <vector>

namespace jumblix {

/// How a curve arrives at a key from the key before it.
enum class Approach {
  even,
  in,      ///< speeding up
  out,     ///< slowing down
  inOut,   ///< speeding up, then slowing down
  smooth,  ///< without a kink at either key, and never beyond them
};

struct CurveKey {
  double value = 0;
  Approach approach = Approach::even;
};

/// One number over time: its keys by frame, the first of them at frame 1.
using Curve = std::map<int, CurveKey>;

/// A value for each frame, frame 1 first.
using Samples = std::vector<double>;

/// Keys keep their values exactly, the frames between are rounded to hundredths, and the last key
/// holds to the end. An angle takes the short way round from each key to the next.
Samples sampleCurve(const Curve& curve, int frames, bool isAngle);

double roundToHundredths(double value);

}  // namespace jumblix
