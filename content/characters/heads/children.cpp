/*
 * Paints the heads of the children, from ears to freckles. paintChildHead places small drawings
 * made about their own origin at points of the head geometry and scales them by charRatio, so one
 * set of shapes serves each posture. The order of painting decides what covers what: skull, then
 * nose, then freckles, with the ears behind the skull from the front and one ear over it from the
 * side.
 */
#include "content/characters/heads/head_parts.hpp"

namespace jumblix::content {
namespace {

/// Warmer than the house shade, which turns muddy on a face.
Color flushed(Color skin, double amount) {
  // Red falls least, so the skin grows redder as it darkens. An amount of 0 leaves it as it is;
  // 0.3 multiplies red by 0.91, green by 0.775 and blue by 0.79.
  return {skin.red * (1 - 0.3 * amount), skin.green * (1 - 0.75 * amount),
          skin.blue * (1 - 0.7 * amount)};
}

/// An ear on the viewer's right; mirror it for the other.
void paintEar(Canvas& canvas, Color skin) {
  canvas.shaded(ellipse({}, 44, 52).rotated(12), skin, Point{0, 8});
  canvas.stroke("M2,-22 C24,-30 28,4 8,18", flushed(skin, 0.3), 11);
}

void paintNose(Canvas& canvas, const Figure& figure) {
  if (figure.isSide()) {
    canvas.fill("M-20,4 C-16,-22 8,-26 22,-14 C40,2 26,22 2,22 C-12,22 -22,16 -20,4Z",
                flushed(figure.skin, 0.26));
  } else {
    canvas.fill("M-29,3 C-26,-24 26,-24 29,3 C30,25 -30,25 -29,3Z", flushed(figure.skin, 0.26));
  }
  canvas.fill(ellipse({-5, -5}, 11, 6), flushed(figure.skin, 0.08));
}

void paintFreckles(Canvas& canvas, Color skin) {
  for (const Point at : {Point{-24, 0}, {2, -10}, {24, 4}, {-2, 16}}) {
    canvas.fill(circle(at, 5), flushed(skin, 0.5));
  }
}

}  // namespace

void paintChildHead(Canvas& canvas, const Figure& figure) {
  const HeadGeometry& head = headGeometry(figure.id, figure.posture);
  const double ratio = charRatio(figure.posture);
  const bool earsShow = figure.id != CharID::char1;
  const auto ear = [&](double side, double out) {
    // The side is -1 or 1 and serves twice: it picks the direction from the centre and, as xScale,
    // mirrors the ear.
    const Point at{head.centerX + side * out, head.nose.y - 34 * ratio};
    canvas.placed({.at = at, .scale = ratio, .xScale = side},
                  [&] { paintEar(canvas, figure.skin); });
  };

  // These come before the skull, which hides their inner edges. They move out by only 0.6 of the
  // cheek's fullness.
  if (earsShow && !figure.isSide()) {
    for (const double side : {-1, 1}) ear(side, head.halfWidth + 6 + 0.6 * cheekFullness(figure));
  }
  canvas.shaded(roundHead(figure), figure.skin, headShade(figure));
  // This ear lies inside the outline, 14 short of the half width, so it has to follow the skull or
  // be covered.
  if (earsShow && figure.isSide()) ear(-1, head.halfWidth - 14);
  canvas.placed({.at = toPoint(head.nose), .scale = ratio}, [&] { paintNose(canvas, figure); });
  if (figure.id != CharID::char1) return;
  for (const RigPoint cheek : {head.cheekR, head.cheekL}) {
    const Point at = mix(toPoint(cheek), toPoint(head.nose), 0.2);
    canvas.placed({.at = at, .scale = ratio}, [&] { paintFreckles(canvas, figure.skin); });
  }
}

}  // namespace jumblix::content
