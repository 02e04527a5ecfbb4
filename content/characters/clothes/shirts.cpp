/*
 * Paints the body of a top on a figure's trunk. paintShirt makes a short-lived painter, whose
 * paint method picks one method per cut. Each of these calls body, which lays cloth, then print,
 * then the cut's own details inside the trunk's outline. What must stick out past that outline,
 * such as a collar, hood or frill, is drawn outside body: before it to peep out from beneath,
 * after it to lie on top. Places come from chest, which measures down the midline, and drawings go
 * through at, which narrows them in the side view.
 */
#include "content/characters/clothes/shirts.hpp"

#include <algorithm>

#include "content/characters/clothes/prints.hpp"

namespace jumblix::content {
namespace {

constexpr Point shirtShade{22, 12};

class ShirtPainter {
public:
  ShirtPainter(Canvas& canvas, const Figure& figure, const Trunk& trunk, const Top& top)
      : canvas_(canvas), figure_(figure), trunk_(trunk), top_(top) {}

  void paint() {
    switch (top_.cut) {
      case TopCut::tee: return tee();
      case TopCut::vest: return vest();
      case TopCut::hoodie: return hoodie();
      case TopCut::jacket: return jacket();
      case TopCut::jumper: return jumper();
      case TopCut::jersey: return jersey();
      case TopCut::polo: return polo();
      case TopCut::blouse: return blouse();
    }
  }

private:
  void tee() {
    body([&] {
      emblem(chest(0.42));
      neckBand(top_.trim, 17);
    });
  }

  void vest() {
    body([&] {
      emblem(chest(0.48), 0.9);
      neckBand(top_.trim, 14);
      for (const double side : {-1, 1}) canvas_.stroke(trunk_.armhole(side), top_.trim, 28);
      canvas_.stroke(trunk_.across(46), top_.trim, 12);
    });
  }

  void hoodie() {
    const Color dark = shade(top_.cloth, 0.13);
    body([&] {
      ribbedHem(dark);
      // The pocket's foot stays 62 above the hem to leave room for the ribbing.
      at(chest(1) + Point{0, -62}, 1, [&] {
        canvas_.fill(
            polygon({{-70, -112}, {70, -112}, {116, -22}, {106, 0}, {-106, 0}, {-116, -22}}, 14),
            dark);
        canvas_.stroke("M-72,-100 Q-78,-50 -106,-26 M72,-100 Q78,-50 106,-26", top_.trim, 8);
      });
      emblem(chest(0.45), 0.66);
    });
    // The strings are painted before the rolled edge, so that the edge can lie over them.
    const Point throat = trunk_.throat();
    for (const double side : {-1, 1}) {
      const Point end = throat + Point{side * 66, 118};
      // The control point is straight above the end, so the string hangs plumb at its tip.
      canvas_.stroke(Path().moveTo(throat + Point{side * 40, 10}).quadTo(end - Point{0, 60}, end),
                     top_.trim, 10);
      canvas_.fill(circle(end, 10), top_.trim);
    }
    // The hood's rolled edge, one side crossing the other.
    for (const double side : {1, -1}) {
      const Point start = trunk_.neckPoint(side) + Point{side * 18, 8};
      // Each side ends 4 past the throat's middle, which makes the two cross. The loop's order
      // puts side -1 on top.
      const Path roll = Path().moveTo(start).quadTo({start.x - side * 6, throat.y + 12},
                                                    throat + Point{-side * 4, 20});
      canvas_.shadedTogether({0, 9}, [&] { canvas_.stroke(roll, tint(top_.cloth, 0.2), 46); });
    }
  }

  void jacket() {
    const Point throat = trunk_.throat();
    const double x = figure_.midlineX();
    // One edge of the opening, from the neck to 40 below the hem, so that the cut runs clear off
    // the cloth. It must stay a single curve, since the reversal below takes just the first one.
    const auto front = [&](double side) {
      return Path()
          .moveTo(trunk_.neckPoint(side))
          .curveTo({x + side * 40, throat.y + 40}, {x + side * 40, throat.y + 120},
                   {x + side * 46, shirtHemY + 40});
    };
    // The layer confines the erasing to the jacket. Without it, anything already painted there
    // would be cut away too.
    canvas_.layer(1, [&] {
      body([&] {
        ribbedHem(top_.trim);
        for (const double side : {-1, 1}) {
          // Half of this edge, 30 wide, falls within the opening and is erased, so 15 remains.
          canvas_.stroke(front(side), shade(top_.cloth, 0.2), 30);
          at(chest(1), 1, [&] {
            canvas_.stroke(polyline({{side * 92, -168}, {side * 116, -104}}), top_.trim, 12);
          });
        }
        emblem(chest(0.33) + Point{figure_.isSide() ? 88.0 : 0.6 * figure_.bellyHalfWidth, 0},
               0.36);
      });
      // The opening goes down one edge, across below the hem, up the other edge by its reversed
      // curve and over a point 60 above the collar, so that the cloth between the neck points goes
      // too.
      Path opening = front(-1);
      const Path::Curve back = front(1).reversed().contours().front().curves.front();
      opening.lineTo({x + 46, shirtHemY + 40}).curveTo(back.control1, back.control2, back.end);
      canvas_.erase(opening.lineTo({x, figure_.collarY - 60}).close());
    });
    // Painted after the layer has closed, so that the erasing cannot reach the flaps.
    collarFlaps(shade(top_.cloth, 0.08), 104, 12, {x, throat.y + 34}, 44);
  }

  void jumper() {
    body([&] {
      const double y = chest(0.4).y;
      std::vector<Point> zigzag;
      // The points stand 32 apart from -384 to 384 and swing 17 up or down. For a negative odd i
      // the remainder is -1, which still counts as true, so the left half alternates like the
      // right.
      for (int i = -12; i <= 12; ++i)
        zigzag.push_back({chest(0).x + 32 * i, y + (i % 2 ? -17 : 17)});
      canvas_.fill(rectangle({-400, y - 48, 800, 96}), top_.trim);
      canvas_.stroke(polyline(zigzag), top_.cloth, 15);
      for (int i = -8; i <= 8; ++i) {
        for (const double row : {-76, 76}) {
          canvas_.fill(star({chest(0).x + 64 * i, y + row}, 14, 9, 2, 2), top_.trim);
        }
      }
      ribbedHem(shade(top_.cloth, 0.13));
    });
    // atop limits the ribs to what the layer already holds, which is just the collar. Without a
    // layer the shirt beneath would count as well and take ribs over the whole rectangle.
    canvas_.layer(1, [&] {
      const Path collar = trunk_.neckline().moved({0, 6});
      canvas_.stroke(collar, top_.trim, 34);
      canvas_.atop([&] { paintRibs(canvas_, rectangle(collar.bounds().grown(20)), top_.trim); });
    });
  }

  void jersey() {
    body([&] {
      at(chest(0.5), 1, [&] {
        canvas_.fill(rectangle({-400, -34, 800, 26}) + rectangle({-400, 8, 800, 26}), top_.trim);
        // A disc of cloth breaks the bands, and the smaller disc of trim leaves a ring 92 - 78 =
        // 14 wide around the number.
        canvas_.fill(circle({}, 92), top_.cloth);
        canvas_.fill(circle({}, 78), top_.trim);
        canvas_.text(std::to_string(charNum(figure_.id)), {0, -2},
                     {.size = 138, .color = top_.cloth});
      });
      neckBand(top_.trim, 20);
      canvas_.stroke(trunk_.across(0), top_.trim, 30);
    });
  }

  void polo() {
    const Point throat = trunk_.throat();
    // The buttons sit 90, 134 and 178 below the throat.
    body([&] { buttons(throat + Point{0, 90}, 3); });
    collarFlaps(top_.trim, 96, 10, throat, 0);
  }

  void blouse() {
    const Point throat = trunk_.throat();
    Path frill;
    const std::vector<Point> hem = trunk_.across(4).points();
    // The step fits nine gaps, so ten circles run from 26 inside one end to 26 inside the other.
    // On a hem 400 wide they stand 348 / 9, about 39, apart and overlap. The limit of 16 leaves
    // slack for rounding, which could otherwise drop the last circle.
    for (double x = trunk_.hemPoint(-1).x + 26; x < trunk_.hemPoint(1).x - 16;
         x += (trunk_.hemPoint(1).x - trunk_.hemPoint(-1).x - 52) / 9) {
      // Takes the first point at or beyond x, so the hem's points must run from left to right and
      // reach at least as far as the last circle.
      const auto below = std::ranges::find_if(hem, [x](Point p) { return p.x >= x; });
      frill += circle({x, below->y}, 26);
    }
    // Goes before body, whose cloth then hides the upper part of the circles and leaves a
    // scalloped edge.
    canvas_.shaded(frill, top_.trim, Point{0, 6});
    body([&] {
      emblem(chest(0.5), 0.8);
      // On a print the waist's seam would read as a dark band across it.
      if (top_.print == Print::plain) {
        canvas_.stroke(trunk_.across(128), shade(top_.cloth, 0.14), 20);
      }
    });
    for (const double side : {-1, 1}) {
      const Point neck = trunk_.neckPoint(side);
      const Path leaf = Path()
                            .moveTo(neck + Point{-side * 3, -3})
                            .quadTo({neck.x - side * 6, throat.y - 4}, throat)
                            .curveTo(throat + Point{side * 6, 84}, neck + Point{side * 84, 100},
                                     neck + Point{side * 36, 8})
                            .close();
      canvas_.shaded(leaf, top_.trim, Point{0, 7});
    }
  }

  void body(const Canvas::Drawing& details) {
    canvas_.shaded(trunk_.outline(), top_.cloth, shirtShade, [&] {
      // The print comes first, so that emblems, bands and hems lie over it. Details may be drawn
      // far too wide, such as rectangles 800 across, because the outline cuts them.
      at(chest(0.4), 1, [&] { paintPrint(canvas_, top_.print, top_.trim); });
      details();
    });
  }

  /// On the midline, from 0 at the collar to 1 at the hem.
  Point chest(double down) const {
    return {figure_.midlineX(), std::lerp(figure_.collarY, shirtHemY, down)};
  }

  /// What lies on the chest is foreshortened from the side.
  void at(Point place, double scale, const Canvas::Drawing& drawing) {
    canvas_.placed({.at = place, .scale = scale, .xScale = figure_.isSide() ? 0.86 : 1}, drawing);
  }

  void emblem(Point place, double scale = 1) {
    // A wider belly gets a larger picture: a half-width of 150 gives a factor of 0.7 + 0.3 = 1.
    at(place, scale * (0.7 + figure_.bellyHalfWidth / 500),
       [&] { paintEmblem(canvas_, top_.emblem, top_.cloth); });
  }

  // The stroke is centred on the neckline and its outer half falls off the cloth, so it takes
  // twice the width that should show.
  void neckBand(Color color, double width) { canvas_.stroke(trunk_.neckline(), color, 2 * width); }

  void ribbedHem(Color color) {
    const Path band = trunk_.across(42).lineTo({400, 200}).lineTo({-400, 200}).close();
    canvas_.fill(band, color);
    paintRibs(canvas_, band, color);
  }

  void buttons(Point first, int count) {
    // The strip under the buttons ends 8 below the last one's centre: with three of them, 2 x 44 +
    // 8 = 96 below the first.
    canvas_.stroke(polyline({trunk_.throat(), first + Point{0, 44.0 * (count - 1) + 8}}),
                   shade(top_.cloth, 0.14), 40);
    for (int i = 0; i < count; ++i) canvas_.fill(circle(first + Point{0, 44.0 * i}, 10), top_.trim);
  }

  /// Two pointed flaps that reach `drop` down and end `gap` to each side of `meeting`.
  void collarFlaps(Color color, double drop, double rounding, Point meeting, double gap) {
    for (const double side : {-1, 1}) {
      const Point neck = trunk_.neckPoint(side);
      canvas_.shaded(polygon({neck + Point{-side * 6, -14}, meeting + Point{side * gap, 0},
                              neck + Point{side * 34, drop + 12}, neck + Point{side * 50, 14}},
                             rounding),
                     color, Point{3, 8});
    }
  }

  // These are references, so the painter must not outlive the call to paintShirt that made it.
  Canvas& canvas_;
  const Figure& figure_;
  const Trunk& trunk_;
  const Top& top_;
};

}  // namespace

void paintShirt(Canvas& canvas, const Figure& figure, const Trunk& trunk, const Top& top) {
  ShirtPainter(canvas, figure, trunk, top).paint();
}

}  // namespace jumblix::content
