#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "content/picture/color.hpp"
#include "content/picture/image.hpp"
#include "content/picture/path.hpp"

using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier): cairo's own name

namespace jumblix::content {

struct LinearGradient {
  Point from;
  Color fromColor;
  Point to;
  Color toColor;
};

struct RadialGradient {
  Point centre;
  double radius = 0;
  Color inner;
  Color outer;
};

using Paint = std::variant<Color, LinearGradient, RadialGradient>;

/// Where a drawing's origin goes, and how it is turned and scaled about that point.
struct Placement {
  Point at;
  double rotation = 0;
  double scale = 1;
  double xScale = 1;  ///< on top of `scale`; -1 mirrors
  double yScale = 1;
};

struct TextStyle {
  double size = 48;
  Color color = palette::ink;
  std::string font = "Quicksand Bold";
  double anchorX = 0.5;  ///< 0 starts the text at the point, 1 ends it there
};

/// How deep the house shade reaches into a shape of that size, from the right and from below.
Point shadeDepth(Box bounds);

/// Draws into an image. Whatever changes how things are drawn lasts for one callback only.
class Canvas {
public:
  using Drawing = std::function<void()>;

  explicit Canvas(Image& target);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  /// Covers everything that is not clipped away.
  void paint(const Paint& paint);
  void fill(const Path& path, const Paint& paint);
  /// With round ends and corners.
  void stroke(const Path& path, const Paint& paint, double width);
  void erase(const Path& path);
  /// The middle of the line's height lies at `at`.
  void text(const std::string& text, Point at, const TextStyle& style = {});
  void image(const Image& image, Box into);

  /// A shape in the house style: flat, with its shade on the lower right of the picture however
  /// the shape is turned. `details` are confined to the shape and lie under the shade.
  void shaded(const Path& path, const Paint& paint, std::optional<Point> depth = {},
              const Drawing& details = {});
  /// One shade over all that `drawing` draws, as if it were a single shape.
  void shadedTogether(Point depth, const Drawing& drawing);

  void placed(const Placement& placement, const Drawing& drawing);
  void clipped(const Path& path, const Drawing& drawing);
  /// Draws on a layer of its own, which `erase` and `atop` do not reach beyond, and fades it as
  /// one.
  void layer(double alpha, const Drawing& drawing);
  /// Draws only where the picture, or the current layer, already has something.
  void atop(const Drawing& drawing);

  /// What can still be drawn on, in the present coordinates.
  Box visibleArea() const;
  /// For what the above cannot do.
  cairo_t* cairo() { return cairo_; }

private:
  void trace(const Path& path);
  void use(const Paint& paint);
  Point towardsLight(Point depth) const;

  cairo_t* cairo_;
};

}  // namespace jumblix::content
