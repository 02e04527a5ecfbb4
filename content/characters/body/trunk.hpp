#pragma once

#include "content/characters/body/figure.hpp"

// The shapes that skin and cloth share between the neck and the thighs.

namespace jumblix::content {

/// Tops end here, about the waist joint: low enough to hide the pelvis's top in any bend.
inline constexpr double shirtHemY = 110;

struct Neckline {
  double wider = 8;  ///< Than the neck, on each side.
  double depth = 48;
  bool pointed = false;
};

struct TrunkCut {
  double room = 7;
  Neckline neckline{};
  bool sleeveless = false;
  double hemY = shirtHemY;
  double flare = 0;
};

class Trunk {
public:
  Trunk(const Figure& figure, const TrunkCut& cut);

  // `side` is -1 on the viewer's left and 1 on the right.
  Point neckPoint(double side) const;
  Point hemPoint(double side) const;
  /// The lowest point of the neckline.
  Point throat() const;

  Path outline() const;
  Path neckline() const;
  /// The edge of a sleeveless top, from the shoulder until it leaves the body under the arm.
  Path armhole(double side) const;
  /// A line across the body, `above` the hem and curved like it, that overshoots both sides.
  Path across(double above) const;
  Box reach() const;

private:
  std::vector<Point> flank(double side) const;
  double hemSag() const;

  Figure figure_;
  TrunkCut cut_;
};

/// Round on top, where it turns under the shirt, and wide enough for the tops of both thighs.
Path pelvisOutline(const Figure& figure, double room);

}  // namespace jumblix::content
