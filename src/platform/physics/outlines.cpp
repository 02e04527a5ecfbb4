/*
 * Rebuilds the debug outlines from nothing on each call: it empties the layer, brings it to the
 * front and adds one closed line for each shape whose node has a parent.
 */
#include "platform/physics/outlines.hpp"

#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix {
namespace {

constexpr double lineWidth = 4;
constexpr int circleSegments = 24;

Color colorOf(const PlacedShape& shape) {
  // Tested first, so a sensor is blue whatever the type of its body.
  if (shape.sensor) return {0.2, 0.6, 1};
  if (shape.body.type() != BodyType::dynamic) return {0.1, 0.8, 0.2};
  return shape.body.awake() ? Color{1, 0.4, 0.1} : Color::grey(0.5);
}

std::vector<Point> cornersOf(const PolygonShape& polygon) {
  return polygon.points;
}

std::vector<Point> cornersOf(const CircleShape& circle) {
  std::vector<Point> corners;
  for (int i = 0; i < circleSegments; ++i) {
    // Steps of 15 degrees: i = 6 gives 90. The last corner is at 345, as the caller closes the
    // path.
    const double angle = toRadians(360.0 * i / circleSegments);
    corners.push_back(circle.centre + Point{std::cos(angle), std::sin(angle)} * circle.radius);
  }
  return corners;
}

}  // namespace

void drawOutlines(Group& layer, const std::vector<PlacedShape>& shapes) {
  layer.removeChildren();
  layer.toFront();
  for (const PlacedShape& shape : shapes) {
    const Group* parent = shape.body.node().parent();
    if (!parent) continue;
    std::vector<Point> path = std::visit([](const auto& s) { return cornersOf(s); }, shape.shape);
    for (Point& point : path) point = parent->localToContent(point);
    // A line does not close itself, so four corners become five points.
    path.push_back(path.front());
    layer.add<Line>(std::move(path), lineWidth).fill = colorOf(shape);
  }
}

}  // namespace jumblix
