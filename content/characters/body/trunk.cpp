/*
 * Works out the body's contour from neck to thighs, for skin and cloth alike, out of a figure's
 * measures and a cut's allowances. The points of a flank feed both `outline`, which joins the
 * neckline, the two flanks and the hem into one closed path, and `armhole`, which reuses a few of
 * them. Widths are reckoned outward from the origin and multiplied by `side` at the end, so that
 * one formula serves both sides even when the belly is off centre. `pelvisOutline` stands apart
 * and works from the figure alone.
 */
#include "content/characters/body/trunk.hpp"

#include <algorithm>
#include <numeric>

namespace jumblix::content {
namespace {

constexpr double bellyY = -60;
// Counted down from the shoulder joint, while the belly's height is fixed: a shoulder at -288 puts
// the chest at -138, still above the belly at -60. The flank's points rely on that order.
constexpr double chestBelowShoulder = 150;

/// A smooth line whose handles suit each span, since the points are far from evenly spaced.
Path flowing(const std::vector<Point>& points) {
  const auto unit = [](Point p) { return p / length(p); };
  // The tangent at a point halves the angle between its two spans, and an end point takes that of
  // its only span. Neighbouring points must differ, since `unit` divides by their distance.
  const auto direction = [&](std::size_t i) {
    const Point in = i == 0 ? Point{} : unit(points[i] - points[i - 1]);
    const Point out = i + 1 == points.size() ? Point{} : unit(points[i + 1] - points[i]);
    return unit(in + out);
  };
  Path path;
  path.moveTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    // A third of the span keeps handles short between close points, where longer ones would make
    // the line loop or bulge.
    const double handle = length(points[i] - points[i - 1]) / 3;
    path.curveTo(points[i - 1] + direction(i - 1) * handle, points[i] - direction(i) * handle,
                 points[i]);
  }
  return path;
}

// Takes the line's first contour only. The `lineTo` bridges any gap, and has no length where the
// path already ends at the line's start, as in `outline`.
void append(Path& path, const Path& line) {
  const Path::Contour& contour = line.contours().front();
  path.lineTo(contour.start);
  for (const auto& [first, second, end] : contour.curves) path.curveTo(first, second, end);
}

}  // namespace

Trunk::Trunk(const Figure& figure, const TrunkCut& cut) : figure_(figure), cut_(cut) {}

Point Trunk::neckPoint(double side) const {
  const double wider = cut_.neckline.wider;
  // Negative room, as the torso's skin has, narrows the flanks but does not lower the collar. A
  // wider neckline sits lower, as it meets the sloping shoulder further out.
  return {side * (figure_.neckRadius + wider),
          figure_.collarY - std::max(cut_.room, 0.0) + 0.22 * wider};
}

Point Trunk::hemPoint(double side) const {
  // Whichever sticks out further on this side, belly or hip, sets the width, so the hem clears
  // both.
  const double belly = side * figure_.bellyX + figure_.bellyHalfWidth - 26;
  const double hip = side * figure_.hipEdge(side) + 2;
  return {side * (std::max(belly, hip) + cut_.room + cut_.flare), cut_.hemY - hemSag()};
}

Point Trunk::throat() const {
  return {figure_.midlineX() * 0.4, figure_.collarY + cut_.neckline.depth};
}

double Trunk::hemSag() const {
  return 0.11 * figure_.bellyHalfWidth;
}

// From the neck over the shoulder, chest and belly to the hem. The arm's own round top finishes
// the shoulder, so the trunk leaves it a little short of its widest point.
std::vector<Point> Trunk::flank(double side) const {
  const Point joint = figure_.shoulders[side < 0 ? 0 : 1];
  const double radius = figure_.upperArm.topRadius + cut_.room;
  const double shoulderX = side * joint.x;
  const double bellyX = side * figure_.bellyX + figure_.bellyHalfWidth + cut_.room;
  // The chest lies 0.3 of the way from shoulder to belly, but never narrower than 0.82 of the
  // belly. Between 150 and 300 the first gives 195, so the second wins with 246.
  const double chestX = std::max(std::lerp(shoulderX + 0.45 * radius, bellyX, 0.3), 0.82 * bellyX);
  const auto at = [&](double x, double y) { return Point{side * x, y}; };
  const double neckX = side * neckPoint(side).x;

  std::vector<Point> points{neckPoint(side)};
  if (cut_.sleeveless) {
    const double strapX = std::max(shoulderX + 0.08 * radius, figure_.neckRadius + 62);
    points.push_back(at(strapX - 12, joint.y - radius - 4));
    points.push_back(at(strapX, joint.y - radius + 14));
    points.push_back(at(std::lerp(strapX, chestX, 0.4), joint.y + 50));
  } else {
    // The minimum distances from the neck keep the shoulder line running outward even where the
    // joint lies close to it.
    points.push_back(at(std::max(shoulderX + 0.3 * radius, neckX + 30), joint.y - 0.95 * radius));
    points.push_back(at(std::max(shoulderX + 0.8 * radius, neckX + 60), joint.y - 0.2 * radius));
  }
  points.push_back(at(chestX, joint.y + chestBelowShoulder));
  points.push_back(at(bellyX + 0.3 * cut_.flare, bellyY));
  // These two points, 20 apart in height, turn the line inward and round the hem's corner.
  points.push_back(hemPoint(side) + at(1, -18));
  points.push_back(hemPoint(side) + at(-14, 2));
  return points;
}

Path Trunk::neckline() const {
  const Point left = neckPoint(-1);
  const Point right = neckPoint(1);
  const Point low = throat();
  Path path;
  path.moveTo(left);
  if (cut_.neckline.pointed) {
    return path.quadTo({left.x + 14, low.y - 36}, low).quadTo({right.x - 14, low.y - 36}, right);
  }
  const double bowl = 0.55 * (low.y - left.y);
  // Both inner handles lie level with the throat, so the halves meet there without a corner.
  return path.curveTo({left.x + 3, left.y + bowl}, {std::midpoint(left.x, low.x), low.y}, low)
      .curveTo({std::midpoint(right.x, low.x), low.y}, {right.x - 3, right.y + bowl}, right);
}

Path Trunk::outline() const {
  const std::vector<Point> left = flank(-1);
  Path path = neckline();
  append(path, flowing(flank(1)));
  // The control point hangs as far below `hemY` as the hem's ends are raised above it, which
  // brings the middle of the curve down to about `hemY`.
  path.quadTo({figure_.bellyX, cut_.hemY + hemSag()}, left.back());
  append(path, flowing(left).reversed());
  return path.close();
}

Path Trunk::armhole(double side) const {
  const std::vector<Point> points = flank(side);
  // The indices fit the sleeveless flank alone: strap, side of the chest, chest. A sleeved flank
  // has one point fewer before the chest, so they would pick other places.
  return flowing({points[2], points[3], points[4] + Point{side * 18, 0}});
}

Path Trunk::across(double above) const {
  const Point beyond{60, -0.9 * hemSag()};
  return Path()
      .moveTo(hemPoint(-1) + Point{-beyond.x, beyond.y - above})
      .quadTo({figure_.bellyX, cut_.hemY + 1.9 * hemSag() - above},
              hemPoint(1) + Point{beyond.x, beyond.y - above});
}

Box Trunk::reach() const {
  return outline().bounds().grown(60);
}

Path pelvisOutline(const Figure& figure, double room) {
  const auto& [first, second] = figure.thighTops;
  const double radius = figure.thigh.topRadius + room;
  const Point left = first - Point{radius, 0};
  const Point right = second + Point{radius, 0};
  const double middle = std::midpoint(left.x, right.x);
  const double top = figure.waistY - 90;
  Path path;
  path.moveTo(left)
      .curveTo({left.x + 4, -110}, {left.x + 50, top}, {middle, top})
      .curveTo({right.x - 50, top}, {right.x - 4, -110}, right);
  if (figure.isSide()) {
    // The seat follows the near thigh's top, which swings down and forward in a squat.
    const Point seat = first + Point{0, 12};
    return path.close() + capsule(first, radius, second, radius) +
           capsule(first, radius, seat, radius);
  }

  // It arches between the legs, or it would bulge when they are spread.
  const double crotchY = 0.55 * figure.thigh.topRadius + 52;
  // The crotch's height leaves `room` out, so looser cloth widens the hips without hanging lower
  // between the legs. A thigh radius of 84 puts it at 98.2.
  return path.curveTo({right.x, 0.7 * crotchY}, {80, crotchY + 22}, {0, crotchY})
      .curveTo({-80, crotchY + 22}, {left.x, 0.7 * crotchY}, left)
      .close();
}

}  // namespace jumblix::content
