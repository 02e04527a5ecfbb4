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
/// How far a flat segment clears its shade and edge beyond their soft sides, which would stay as
/// faint lines, and how much further in the rings under it reach to fill that.
constexpr double jointOverlap = 1.5;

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
  // Cloth keeps its round end over the knee or the elbow in profile.
  cloth.isFlatEnd = cloth.hasTopRing = false;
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
  } else if (isFlatEnd) {
    path.lineTo({-endRadius, length});
  } else {
    path.arc({0, length}, {endRadius, endRadius}, 0, 180);
  }
  for (const Point point : edge(*this, -1, 0, endY(), 0)) path.lineTo(point);
  return path.close();
}

Path Limb::showingEdge() const {
  const double top = flatTopY.value_or(0);
  const std::vector<Point> left = edge(*this, -1, 0, endY(), top);
  Path path = polyline(edge(*this, 1, 0, top, endY()));
  if (hemY || endCovered || isFlatEnd) {
    path.moveTo(left.front());
  } else {
    path.arc({0, length}, {endRadius, endRadius}, 0, 180);
  }
  for (const Point point : left) path.lineTo(point);
  if (!flatTopY) path.arc({}, {topRadius, topRadius}, 180, 360).close();
  return path;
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

/// The shade of an end that fills a bend: a quarter ring from its outer side to its tip, at the
/// end (`towards` 1) or at the top (-1).
Path endRing(const Limb& limb, double outer, double towards) {
  constexpr int steps = 12;
  const bool atEnd = towards > 0;
  const double inner = (atEnd ? limb.endRadius : limb.topRadius) - limbShade - jointOverlap;
  const Point centre{0, atEnd ? limb.length : 0};
  std::vector<Point> corners;
  for (const double radius : {outer, inner}) {
    for (int i = 0; i <= steps; ++i) {
      const double angle = radians(90.0 * (radius == outer ? i : steps - i) / steps);
      corners.push_back(Point{std::cos(angle), towards * std::sin(angle)} * radius + centre);
    }
  }
  return polygon(corners);
}

/// Clears the edge and the shade inside the circle of a joint, about `centre` and of `radius`,
/// so that the segment under this one shows there instead. Its ring matches them where the limb
/// is straight: the edge is as wide as the ring of the edge, the shade only where the ring is of
/// the shade.
void openJoint(Canvas& canvas, const Limb& limb, Point centre, double radius, double edgeWidth) {
  const Box reach = limb.reach();
  const auto strip = [&](double side, double inset, double within) {
    const double outside = side > 0 ? reach.right() : reach.x;
    // Inside the joint's circle, or the soft edge of the segment under it would show.
    canvas.clipped(circle(centre, within - jointOverlap), [&] {
      canvas.erase(
          polyline(edge(limb, side, inset + jointOverlap, centre.y - radius, centre.y + radius))
              .lineTo({outside, centre.y + radius})
              .lineTo({outside, centre.y - radius})
              .close());
    });
  };
  strip(1, limbShade, radius - edgeWidth);
  if (edgeWidth == 0) return;
  strip(1, edgeWidth, radius);
  strip(-1, edgeWidth, radius);
}

}  // namespace

void paintLimb(Canvas& canvas, const Limb& limb, Color color, const Canvas::Drawing& details,
               std::optional<Color> edgeColor) {
  canvas.layer(1, [&] {
    canvas.fill(limb.outline(), color);
    if (details) details();
    const bool ringAtEnd = limb.isOverlaid && !limb.hemY;
    const bool flatEnd = limb.isFlatEnd && !limb.hemY;
    if (edgeColor) {
      canvas.atop([&] {
        canvas.stroke(limb.showingEdge(), *edgeColor, 2 * limbEdge);
        const double ring = 2 * (limbEdge + jointOverlap);
        if (ringAtEnd) {
          canvas.stroke(Path().arc({0, limb.length}, {limb.endRadius, limb.endRadius}, 0, 180),
                        *edgeColor, ring);
        }
        if (limb.hasTopRing) {
          canvas.stroke(Path().arc({}, {limb.topRadius, limb.topRadius}, 180, 360), *edgeColor,
                        ring);
        }
      });
    }
    const Box reach = limb.reach();
    const double top = limb.hasTopRing ? 0 : -limb.topRadius;
    const double bottom = ringAtEnd || flatEnd ? limb.length : limb.endY() + limb.endRadius;
    castShade(canvas, polyline(edge(limb, 1, limbShade, top, bottom))
                          .lineTo({reach.right(), bottom})
                          .lineTo({reach.right(), top})
                          .close());
    if (ringAtEnd) castShade(canvas, endRing(limb, reach.right(), 1));
    if (limb.hasTopRing) castShade(canvas, endRing(limb, reach.right(), -1));
    const double edgeWidth = edgeColor ? limbEdge : 0;
    if (limb.flatTopY) openJoint(canvas, limb, {}, limb.topRadius, edgeWidth);
    if (flatEnd) openJoint(canvas, limb, {0, limb.length}, limb.endRadius, edgeWidth);
  });
}

}  // namespace jumblix::content
