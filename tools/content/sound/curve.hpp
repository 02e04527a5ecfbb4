#pragma once

#include <string_view>
#include <vector>

namespace jumblix::content::sound {

/// A value that changes over the length of something: an envelope or a glide. "3" stays put,
/// "0>1>0" passes its values at even steps, and "0>1@.1>0" reaches the 1 after a tenth.
class Curve {
public:
  explicit Curve(double value) : points_{{0, value}} {}
  /// Throws std::invalid_argument if the text is no curve.
  static Curve parse(std::string_view text);

  /// The value at `place`, which runs from 0 to 1.
  double at(double place) const;
  /// The same for frequencies, which the ear wants to glide by equal ratios.
  double glideAt(double place) const;
  double lowest() const;

private:
  struct Point {
    double place;
    double value;
  };
  struct Between {
    double from;
    double to;
    double part;
  };

  Between around(double place) const;

  std::vector<Point> points_;
};

}  // namespace jumblix::content::sound
