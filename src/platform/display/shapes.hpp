#pragma once

#include <vector>

#include "platform/display/graphic.hpp"
#include "platform/display/image_sheet.hpp"
#include "platform/render/tessellation.hpp"

namespace jumblix {

/// From `from` at the start to `to` at the end of the direction. Both carry alpha.
struct Gradient {
  enum class Direction { down, up, right, left };
  Color from;
  Color to;
  Direction direction = Direction::down;
};

/// A line along the outline, half inside and half outside. It does not count to the bounds.
struct Stroke {
  double width = 0;
  Color color = white;
};

class Rectangle : public Graphic {
public:
  Rectangle(Birth birth, Point centre, Size size, double radius = 0);

  double cornerRadius;
  std::optional<Gradient> gradient;
  Stroke stroke;

  void paint(Painter& painter) const override;
  NodeDescription describe() const override { return {.kind = "rect"}; }
};

class Circle : public Graphic {
public:
  Circle(Birth birth, Point centre, double radius);

  Stroke stroke;

  double radius() const { return size_.width / 2; }

  void paint(Painter& painter) const override;
  bool covers(Point local) const override;
  NodeDescription describe() const override { return {.kind = "circle"}; }
};

/// A sheet frame, shown through a polygon.
struct ImageFill {
  ImageSheet sheet;
  int frame = 1;
  /// Where the untrimmed frame lies in the polygon's own coordinates.
  Rect area;
};

/// A simple polygon, convex or not. Its points are shifted so that the centre of the box around
/// them is its local origin, which stands at `centre`.
class Polygon : public Graphic {
public:
  Polygon(Birth birth, Point centre, std::vector<Point> points);

  std::optional<ImageFill> image;
  /// Over the box around the points, when there is no image.
  std::optional<Gradient> gradient;
  Stroke stroke;

  /// As shifted.
  const std::vector<Point>& points() const { return points_; }

  void setSize(Size size) override;
  void paint(Painter& painter) const override;
  bool covers(Point local) const override;
  NodeDescription describe() const override;

private:
  void onFree() override { image.reset(); }

  std::vector<Point> points_;
  std::vector<Triangle> triangles_;
};

/// An open path in its fill colour, through points of its parent. It stands at the first of them.
class Line : public Graphic {
public:
  Line(Birth birth, const std::vector<Point>& points, double width = 1);

  double strokeWidth;

  void append(Point point);

  std::optional<Rect> localBounds() const override;
  void paint(Painter& painter) const override;
  bool covers(Point /*local*/) const override { return false; }
  NodeDescription describe() const override { return {.kind = "line"}; }

private:
  Point originOffset() const override { return {}; }

  std::vector<Point> points_;
};

}  // namespace jumblix
