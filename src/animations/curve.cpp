#include "animations/curve.hpp"

#include <cmath>
#include <cstddef>
#include <iterator>

namespace jumblix {
namespace {

constexpr double fullTurn = 360;

/// The stretch from one key to the next.
struct Segment {
  int firstFrame;
  int length;
  double start;
  double change;
  Approach approach;

  double speed() const { return change / length; }
};

std::vector<Segment> segmentsOf(const Curve& curve, bool isAngle) {
  std::vector<Segment> segments;
  for (auto from = curve.begin(), to = std::next(from); to != curve.end(); from = to++) {
    const double change = to->second.value - from->second.value;
    segments.push_back({.firstFrame = from->first,
                        .length = to->first - from->first,
                        .start = from->second.value,
                        .change = isAngle ? std::remainder(change, fullTurn) : change,
                        .approach = to->second.approach});
  }
  return segments;
}

/// The speed at the key between two segments. The harmonic mean is zero at a turning point and
/// never more than twice the slower speed, which keeps a cubic from overshooting its keys.
double speedBetween(const Segment& before, const Segment& after) {
  const double product = before.speed() * after.speed();
  return product > 0 ? 2 * product / (before.speed() + after.speed()) : 0;
}

double smoothTravel(const Segment& before, const Segment& segment, const Segment& after, double t) {
  const double leaving = speedBetween(before, segment) * segment.length;
  const double arriving = speedBetween(segment, after) * segment.length;
  return segment.change * t * t * (3 - 2 * t) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

/// How far the value has moved when the share `t` of segment `index` has passed.
double travel(const std::vector<Segment>& segments, std::size_t index, double t) {
  const Segment& segment = segments[index];
  const double left = 1 - t;
  switch (segment.approach) {
    case Approach::even: break;
    case Approach::in: return segment.change * t * t;
    case Approach::out: return segment.change * (1 - left * left);
    case Approach::inOut: return segment.change * (t < left ? 2 * t * t : 1 - 2 * left * left);
    case Approach::smooth:
      return smoothTravel(index > 0 ? segments[index - 1] : segment, segment,
                          index + 1 < segments.size() ? segments[index + 1] : segment, t);
  }
  return segment.change * t;
}

}  // namespace

Samples sampleCurve(const Curve& curve, int frames, bool isAngle) {
  const auto segments = segmentsOf(curve, isAngle);
  Samples samples;
  for (std::size_t index = 0; index < segments.size(); ++index) {
    const Segment& segment = segments[index];
    samples.push_back(segment.start);
    for (int step = 1; step < segment.length; ++step) {
      const double t = static_cast<double>(step) / segment.length;
      const double value = segment.start + travel(segments, index, t);
      samples.push_back(roundToHundredths(isAngle ? std::remainder(value, fullTurn) : value));
    }
  }
  samples.resize(static_cast<std::size_t>(frames), curve.rbegin()->second.value);
  return samples;
}

double roundToHundredths(double value) {
  // Adding zero turns a negative zero into a plain one.
  return std::round(value * 100) / 100 + 0.0;
}

}  // namespace jumblix
