#include "content/kitchen/swinging_door.hpp"

#include <algorithm>

namespace jumblix::content {
namespace {

/// The door seen along its hinge. "Along" is the canvas axis on which its free edge moves, and a
/// face is named by its depth: 0 for the inside, the door's thickness for the outside.
class Swing {
public:
  Swing(const SwingingDoor& door, double degrees)
      : door_(door), sideways_(door.hinge == SwingingDoor::Hinge::left), turn_(polar(1, degrees)) {}

  bool showsOutside() const {
    return (along(1, door_.thickness) - along(0, door_.thickness)) * direction() > 0;
  }

  Path freeEdge() const {
    const auto [outer, inner] = std::pair{lineAt(1, door_.thickness), lineAt(1, 0)};
    return polygon({outer.first, outer.second, inner.second, inner.first}, door_.thickness / 3);
  }

  /// Each line of pixels parallel to the hinge is at one distance, so it only needs scaling.
  void drawFace(Canvas& canvas, const Image& face, double depth) const {
    const auto [from, to] = std::minmax({along(0, depth), along(1, depth)});
    const int lines = sideways_ ? face.width() : face.height();
    for (int pixel = int(std::lround(from)); pixel < std::lround(to); ++pixel) {
      const double share = std::clamp(shareAt(pixel + 0.5, depth), 0.0, 1.0);
      const int line = std::min(int((sideways_ ? share : 1 - share) * lines), lines - 1);
      const auto [start, end] = lineAt(share, depth);
      if (sideways_) {
        canvas.image(face.cropped({line, 0, 1, face.height()}),
                     {double(pixel), start.y, 1, end.y - start.y});
      } else {
        canvas.image(face.cropped({0, line, face.width(), 1}),
                     {start.x, double(pixel), end.x - start.x, 1});
      }
    }
  }

private:
  double direction() const { return sideways_ ? 1 : -1; }
  double reach() const { return sideways_ ? door_.shut.width : door_.shut.height; }
  double eyeAlong() const { return sideways_ ? door_.eye.x : door_.eye.y; }

  /// Of the line `share` of the way from the hinge: x along, from the eye, and y its distance.
  Point fromEye(double share, double depth) const {
    const double hinge = sideways_ ? door_.shut.x : door_.shut.bottom();
    const Point turned = turn_ * (share * reach()) + Point{-turn_.y, turn_.x} * depth;
    return {hinge + direction() * turned.x - eyeAlong(),
            door_.eyeDistance + door_.thickness - turned.y};
  }

  double along(double share, double depth) const {
    const Point seen = fromEye(share, depth);
    return eyeAlong() + seen.x * door_.eyeDistance / seen.y;
  }

  /// The inverse of `along`.
  double shareAt(double place, double depth) const {
    const Point ray{place - eyeAlong(), door_.eyeDistance};
    const Point hinge = fromEye(0, depth);
    return cross(hinge, ray) / cross(ray, fromEye(1, depth) - hinge);
  }

  /// The two ends of that line on the canvas.
  std::pair<Point, Point> lineAt(double share, double depth) const {
    const double scale = door_.eyeDistance / fromEye(share, depth).y;
    const Point first = mix(door_.eye, {door_.shut.x, door_.shut.y}, scale);
    const Point last = mix(door_.eye, {door_.shut.right(), door_.shut.bottom()}, scale);
    const double place = along(share, depth);
    if (sideways_) return {{place, first.y}, {place, last.y}};
    return {{first.x, place}, {last.x, place}};
  }

  const SwingingDoor& door_;
  bool sideways_;
  Point turn_;
};

}  // namespace

void SwingingDoor::draw(Canvas& canvas, double degrees) const {
  const Swing swing(*this, degrees);
  if (degrees > 0) canvas.fill(swing.freeEdge(), edgeColor);
  if (swing.showsOutside()) {
    swing.drawFace(canvas, outside, thickness);
  } else {
    swing.drawFace(canvas, inside, 0);
  }
}

}  // namespace jumblix::content
