#include "content/characters/body/limb.hpp"

#include <algorithm>

namespace jumblix::content {
namespace {

constexpr int edgeSteps = 20;
/// How far a hem hangs below its ends, which makes the limb look round.
constexpr double hemSag = 14;
/// Past a joint a line has to follow the next segment, which narrows about this fast.
constexpr double nextTaper = 0.05;
/// How far cloth that begins flat starts above the limb inside it.
constexpr double clothRise = 6;

std::vector<Point> edge(const Limb& limb, double side, double inset, double fromY, double toY) {
  std::vector<Point> points;
  for (int i = 0; i <= edgeSteps; ++i) {
    const double y = std::lerp(fromY, toY, double(i) / edgeSteps);
    const double beyond = limb.hemY ? 0 : std::max(y - limb.length, 0.0);
    points.push_back({side * (limb.radiusAt(y) - inset - nextTaper * beyond), y});
  }
  return points;
}

}  // namespace

double Limb::radiusAt(double y) const {
  const double t = std::clamp(y / length, 0.0, 1.0);
  const double towardsHem = std::clamp(y / endY(), 0.0, 1.0);
  return std::lerp(topRadius, endRadius, t) + swell * std::pow(std::sin(radians(180 * t)), 2) +
         flare * std::pow(towardsHem, 1.4);
}

Limb Limb::eased(double room) const {
  Limb cloth = *this;
  cloth.topRadius += room;
  cloth.endRadius += room;
  // Above the edge of what it covers, which would show through its own soft edge.
  if (cloth.flatTopY) *cloth.flatTopY -= clothRise;
  return cloth;
}

Limb Limb::hemmed(double y, double wider) const {
  Limb cloth = *this;
  cloth.hemY = y;
  cloth.flare = wider;
  return cloth;
}

Path Limb::outline() const {
  Path path;
  if (flatTopY) {
    path.moveTo({-topRadius, *flatTopY}).lineTo({topRadius, *flatTopY});
  } else {
    path.arc({}, {topRadius, topRadius}, 180, 360);
  }
  for (const Point point : edge(*this, 1, 0, 0, endY())) path.lineTo(point);
  if (hemY) {
    path.quadTo({0, *hemY + hemSag}, {-radiusAt(*hemY), *hemY});
  } else {
    path.arc({0, length}, {endRadius, endRadius}, 0, 180);
  }
  for (const Point point : edge(*this, -1, 0, endY(), 0)) path.lineTo(point);
  return path.close();
}

Path Limb::seam(double side, double inset) const {
  return polyline(edge(*this, side, inset, -topRadius, endY() + endRadius));
}

Path Limb::band(double fromY, double toY, double proud) const {
  const double top = radiusAt(fromY) + proud;
  const double bottom = radiusAt(toY) + proud;
  return Path()
      .moveTo({-top, fromY})
      .quadTo({0, fromY + hemSag}, {top, fromY})
      .quadTo({top + proud, (fromY + toY) / 2}, {bottom, toY})
      .quadTo({0, toY + hemSag}, {-bottom, toY})
      .quadTo({-top - proud, (fromY + toY) / 2}, {-top, fromY})
      .close();
}

Box Limb::reach() const {
  return outline().bounds().grown(50);
}

void castShade(Canvas& canvas, const Path& path) {
  canvas.atop([&] { canvas.fill(path, palette::plum.withAlpha(shadeStrength)); });
}

namespace {

/// The shade of an end that fills a bend: a quarter ring from its outer side to its tip.
Path endRing(const Limb& limb, double outer) {
  constexpr int steps = 12;
  std::vector<Point> corners;
  for (const double radius : {outer, limb.endRadius - limbShade}) {
    for (int i = 0; i <= steps; ++i) {
      const double angle = radians(90.0 * (radius == outer ? i : steps - i) / steps);
      corners.push_back(Point{std::cos(angle), std::sin(angle)} * radius + Point{0, limb.length});
    }
  }
  return polygon(corners);
}

}  // namespace

void paintLimb(Canvas& canvas, const Limb& limb, Color color, const Canvas::Drawing& details) {
  canvas.layer(1, [&] {
    canvas.fill(limb.outline(), color);
    if (details) details();
    const Box reach = limb.reach();
    if (limb.isOverlaid && !limb.hemY) {
      castShade(canvas, polyline(edge(limb, 1, limbShade, -limb.topRadius, limb.length))
                            .lineTo({reach.right(), limb.length})
                            .lineTo({reach.right(), reach.y})
                            .close());
      return castShade(canvas, endRing(limb, reach.right()));
    }
    castShade(canvas, limb.seam(1, limbShade)
                          .lineTo({reach.right(), reach.bottom()})
                          .lineTo({reach.right(), reach.y})
                          .close());
  });
}

}  // namespace jumblix::content
