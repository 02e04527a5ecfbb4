/*
 * Draws the decoration of clothes: repeating prints, emblems and knitted ribs. A print takes one
 * of three routes: paintPrint fills everything and leaves the cutting to the caller's shape,
 * paintPrintOnLimb lays whole rows along a limb, and paintPrintOnSeat sets motifs at fixed places.
 * The three share paintMotif and paintCheckLines, so that dots, stars and checks keep one size
 * across the parts of a garment. Emblems are drawn about the origin, and the caller moves and
 * scales them.
 */
#include "content/characters/clothes/prints.hpp"

#include <algorithm>

#include "content/picture/patterns.hpp"

namespace jumblix::content {
namespace {

using namespace palette;

constexpr double motifPeriod = 84;
// The wished distance between rows on a limb. paintPrintOnLimb stretches or squeezes it to fit a
// whole number of gaps.
constexpr double rowPitch = 72;
constexpr double stripePeriod = 88;
constexpr double stripeWidth = 34;

void paintMotif(Canvas& canvas, Print print, Color color, Point at) {
  canvas.fill(print == Print::dots ? circle(at, 13) : star(at, 22, 10.5, 5, 4), color);
}

void paintCheckLines(Canvas& canvas, Color color, double angle) {
  // At an opacity of 0.3, two crossing passes cover 1 - 0.7 x 0.7 = 0.51 of the cloth where they
  // meet, which gives the woven look.
  stripes(canvas, color.withAlpha(0.3), 22, 80, angle);
}

void paintFlower(Canvas& canvas, Color petals, Color heart) {
  Path ring;
  // The petals' centres stand 46 apart, less than their width of 56, so they merge into a ring.
  // The hole of radius 18 that it leaves is covered by the heart, of radius 29.
  for (int i = 0; i < 6; ++i) ring += circle(polar(46, 60 * i + 30), 28);
  canvas.fill(ring, petals);
  canvas.fill(circle({}, 29), heart);
}

void paintRainbow(Canvas& canvas) {
  double radius = 78;
  for (const Color color : {red, yellow, green, purple}) {
    // Each band is 17 wide but just 16 further in than the last, so neighbours overlap by 1 and no
    // cloth shows between them.
    canvas.stroke(Path().arc({0, 34}, {radius, radius}, 180, 360), color, 17);
    radius -= 16;
  }
  for (const double x : {-56, 56}) {
    canvas.fill(circle({x - 20, 46}, 18) + circle({x, 36}, 23) + circle({x + 20, 46}, 18) +
                    rectangle({x - 20, 44, 40, 20}),
                white);
  }
}

Path bone() {
  Path path = rectangle({-62, -19, 124, 38});
  for (const Point knob : {Point{-64, -20}, {-64, 20}, {64, -20}, {64, 20}})
    path += circle(knob, 26);
  return path.rotated(-22);
}

Path paw() {
  return blob({{0, -6}, {34, 18}, {46, 52}, {20, 62}, {0, 58}, {-20, 62}, {-46, 52}, {-34, 18}}) +
         ellipse({-23, -42}, 18, 25) + ellipse({23, -42}, 18, 25) + ellipse({-58, -6}, 16, 22) +
         ellipse({58, -6}, 16, 22);
}

void paintFish(Canvas& canvas, Color color) {
  // Body and tail overlap from x = -48 to -30 and go into one fill, so no seam shows.
  canvas.fill(Path("M78,0 C50,-58 -20,-52 -48,0 C-20,52 50,58 78,0Z") +
                  polygon({{-30, 0}, {-86, -44}, {-76, 0}, {-86, 44}}, 8),
              color);
  canvas.fill(circle({46, -8}, 7), ink);
  canvas.stroke("M22,-24 Q8,0 22,24", shade(color, 0.25), 6);
}

void paintSun(Canvas& canvas) {
  for (int i = 0; i < 10; ++i) {
    canvas.stroke(polyline({polar(58, 36 * i), polar(76, 36 * i)}), yellow, 13);
  }
  canvas.fill(circle({}, 44), yellow);
  canvas.fill(circle({-15, -8}, 5) + circle({15, -8}, 5), ink);
  canvas.stroke("M-16,12 Q0,28 16,12", ink, 5);
}

}  // namespace

void paintPrint(Canvas& canvas, Print print, Color color) {
  switch (print) {
    case Print::plain: return;
    case Print::stripes: return stripes(canvas, color, stripeWidth, stripePeriod);
    case Print::checks:
      paintCheckLines(canvas, color, 0);
      return paintCheckLines(canvas, color, 90);
    case Print::dots:
    case Print::stars:
      return scatter(canvas, motifPeriod, [&] { paintMotif(canvas, print, color, {}); });
  }
}

void paintPrintOnLimb(Canvas& canvas, const Limb& limb, Print print, Color color, double fromY,
                      double toY) {
  if (print == Print::plain) return;
  // Only the lines along the limb. The crossing ones come from the rows below, as bands 22 high to
  // match the width of these.
  if (print == Print::checks) paintCheckLines(canvas, color, 90);
  // A span of 126 gives round(1.75) = 2 gaps, so three rows 63 apart with the first and last
  // exactly at the ends. A span under 36, even a negative one, gives a single row halfway.
  const int gaps = std::max(0, int(std::lround((toY - fromY) / rowPitch)));
  for (int row = 0; row <= gaps; ++row) {
    const double y = std::lerp(fromY, toY, gaps == 0 ? 0.5 : double(row) / gaps);
    if (print == Print::stripes) {
      canvas.fill(limb.band(y - 16, y + 12, 4), color);
    } else if (print == Print::checks) {
      canvas.fill(limb.band(y - 11, y + 11, 4), color.withAlpha(0.3));
    } else {
      // Even rows use columns -2 to 2 and odd ones -1.5 to 1.5, which staggers the motifs by half
      // a period.
      for (double column = -2 + 0.5 * (row % 2); column <= 2; ++column) {
        const double x = column * motifPeriod;
        // Tests the motif's centre alone, so one near the edge may stick out and needs the caller
        // to cut it off.
        if (std::abs(x) < limb.radiusAt(y)) paintMotif(canvas, print, color, {x, y});
      }
    }
  }
}

void paintPrintOnSeat(Canvas& canvas, Print print, Color color, double hipX) {
  if (print == Print::checks) {
    canvas.fill(rectangle({-400, 14, 800, 22}), color.withAlpha(0.3));
    for (const double side : {-1, 1}) {
      // Each half sets its lines about its own hip, and the clip at x = 0 keeps the two sets from
      // overlapping.
      canvas.clipped(rectangle({std::min(0.0, side * 400), -400, 400, 800}), [&] {
        canvas.placed({.at = {side * hipX, 0}}, [&] { paintCheckLines(canvas, color, 90); });
      });
    }
  } else if (print != Print::plain) {
    for (const Point at :
         {Point{-126, 6}, {-42, 6}, {42, 6}, {126, 6}, {-78, 60}, {0, 60}, {78, 60}}) {
      paintMotif(canvas, print, color, at);
    }
  }
}

void paintEmblem(Canvas& canvas, Emblem emblem, Color cloth) {
  // Compares exact colours, so a cloth that is merely yellowish still gets the yellow emblem.
  const bool onYellow = cloth == yellow || cloth == orange;
  const Color bright = onYellow ? ivory : yellow;
  switch (emblem) {
    case Emblem::none: return;
    case Emblem::star: return canvas.fill(star({0, 4}, 90, 44, 5, 13), bright);
    case Emblem::heart:
      return canvas.fill(
          "M0,-32 C22,-84 86,-62 74,-8 C68,22 28,50 0,70 C-28,50 -68,22 -74,-8 "
          "C-86,-62 -22,-84 0,-32Z",
          pink);
    case Emblem::flower: return paintFlower(canvas, onYellow ? red : ivory, bright);
    case Emblem::bolt:
      return canvas.fill(
          polygon({{34, -90}, {-56, 16}, {-6, 16}, {-30, 90}, {58, -22}, {8, -22}}, 6), bright);
    case Emblem::rainbow: return paintRainbow(canvas);
    case Emblem::bone: return canvas.fill(bone(), ivory);
    case Emblem::paw: return canvas.fill(paw(), ivory);
    case Emblem::fish: return paintFish(canvas, cloth == red ? yellow : orange);
    case Emblem::sun: return paintSun(canvas);
  }
}

void paintRibs(Canvas& canvas, const Path& band, Color color) {
  // The stripes run over everything, so the clip is what keeps the ribs to the band.
  canvas.clipped(band, [&] { stripes(canvas, shade(color, 0.12), 5, 19, 90); });
}

}  // namespace jumblix::content
