/*
 * Parses an envelope or glide from text and interpolates between its points. parse puts the points
 * in rising order from place 0, around finds the two that enclose a place, and at and glideAt
 * blend their values by difference or by ratio.
 */
#include "content/sound/curve.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/sound/script.hpp"

namespace jumblix::content::sound {

Curve Curve::parse(std::string_view text) {
  const std::vector<std::string> steps = split(text, '>');
  Curve curve(0);
  curve.points_.clear();
  for (const std::string& step : steps) {
    const std::size_t mark = step.find('@');
    const double value = parseNumber(step.substr(0, mark));
    if (curve.points_.empty()) {
      curve.points_.push_back({0, value});
      continue;
    }
    // A point without a place takes an even share of what is left.
    const double previous = curve.points_.back().place;
    // For "0>1>0" the second point finds 2 left and lands at 0.5, then the third finds 1 left and
    // lands at 1.
    const auto left = static_cast<double>(steps.size() - curve.points_.size());
    const double place = mark == std::string::npos ? previous + (1 - previous) / left
                                                   : parseNumber(step.substr(mark + 1));
    // Two points at the same place would make around divide by zero.
    if (place <= previous) throw std::invalid_argument("the places of a curve must rise");
    curve.points_.push_back({place, value});
  }
  return curve;
}

Curve::Between Curve::around(double place) const {
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Point& from = points_[i - 1];
    const Point& to = points_[i];
    if (place < to.place) {
      return {from.value, to.value, (place - from.place) / (to.place - from.place)};
    }
  }
  // From the last point on its value holds, which also covers a curve of a single point.
  return {points_.back().value, points_.back().value, 0};
}

double Curve::at(double place) const {
  const auto [from, to, part] = around(place);
  return from + (to - from) * part;
}

double Curve::glideAt(double place) const {
  const auto [from, to, part] = around(place);
  // Equal values skip the ratio, which would be 0 / 0 on a stretch of zeros.
  return from == to ? from : from * std::pow(to / from, part);
}

double Curve::lowest() const {
  return std::ranges::min(points_, {}, &Point::value).value;
}

}  // namespace jumblix::content::sound
