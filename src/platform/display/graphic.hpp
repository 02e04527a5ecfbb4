#pragma once

#include <array>
#include <variant>

#include "platform/core/color.hpp"
#include "platform/display/node.hpp"

namespace jumblix {

/// Added to red, green and blue after the fill colour has multiplied them.
struct Brightness {
  double intensity = 0;
};

/// Turns each straight channel value v into c0 + c1 v + c2 v² + c3 v³. Four coefficients each for
/// red, green, blue and alpha.
struct ColorPolynomial {
  std::array<double, 16> coefficients{0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0};
};

/// Cells of two colours in turn, the first at the top left.
struct Checkerboard {
  Color color1 = white;
  Color color2 = Color::grey(1, 0);
  double columns = 1;
  double rows = 1;
};

/// Shows a picture only where its alpha reaches a level, as one surface lit from above: lighter
/// along the edges that face up, and shaded along those that face down and to the right.
struct SurfaceFinish {
  double from = 0;  ///< The alpha at which its edge begins to show,
  double to = 1;    ///< and at which it is whole.
  double rim = 0;   ///< How far the light and the shade reach in from those edges, in node units.
  Color light = Color::grey(1, 0);  ///< Mixed into the colours along the top, as far as its alpha,
  Color shade = Color::grey(0, 0);  ///< and this into those along the lower right.
};

using FillEffect = std::variant<std::monostate, Brightness, ColorPolynomial, Checkerboard>;

/// A node that draws something itself: a picture, a shape or a text, centred on its local origin.
class Graphic : public Node {
public:
  Color fill = white;  ///< Multiplies the picture.
  FillEffect effect;

  void setSize(Size size) override { size_ = size; }
  std::optional<Rect> localBounds() const override { return Rect::around({}, size_); }

protected:
  Graphic(Birth birth, Size size) : Node(birth), size_(size) {}

  Size size_;
};

}  // namespace jumblix
