/*
 * Builds a sneaker that is painted from back to front: sock, upper, laces, then sole. One drawing
 * serves all views, as the part before the ankle is stretched to the view's toe length.
 */
#include "content/characters/clothes/shoes.hpp"

namespace jumblix::content {
namespace {

/// From the front a shoe is turned outwards, and so foreshortened.
constexpr double frontToeX = 168;
constexpr double sideToeX = 204;
constexpr double drawnToeX = 150;

void paintShoe(Canvas& canvas, Color color, double toeX) {
  const auto stretched = [toeX](const Path& path) {
    return path.mapped([toeX](Point p) {
      // Both branches agree at x = 50, so no step appears there. From the side the toe goes from
      // 150 to 50 + 100 x 1.54 = 204, while the heel keeps its shape.
      return p.x < 50 ? p : Point{50 + (p.x - 50) * (toeX - 50) / (drawnToeX - 50), p.y};
    });
  };
  canvas.shaded(rectangle({-53, -34, 106, 70}, 15), palette::ivory, Point{}, [&] {
    canvas.fill(rectangle({-60, -20, 120, 10}), color);
  });
  const Path upper = stretched(
      "M-56,6 Q-55,-4 -44,2 Q-8,22 24,0 Q46,-14 56,4 C70,30 96,38 116,46 "
      "C144,56 152,80 150,106 H-57 C-63,70 -60,30 -56,6Z");
  canvas.shaded(upper, color, Point{}, [&] {
    canvas.fill(ellipse({-64, 84}, 40, 54), shade(color));
    canvas.fill(stretched(ellipse({146, 98}, 56, 58)), palette::ivory);
  });
  canvas.stroke(stretched("M54,16 L30,32 M72,32 L48,50 M92,42 L70,62"), palette::ivory, 9);
  canvas.shaded(stretched(rectangle({-60, 92, 216, 30}, 15)), palette::white, Point{0, 9});
}

}  // namespace

Piece shoe(Posture posture, Color color) {
  const double toeX = posture == Posture::front ? frontToeX : sideToeX;
  // The box must hold the longest sole, whose end at 156 is stretched to about 213, within the
  // limit of 230.
  return {{-100, -60, 330, 210}, [=](Canvas& canvas) { paintShoe(canvas, color, toeX); }};
}

}  // namespace jumblix::content
