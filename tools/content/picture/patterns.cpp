/*
 * Covers the visible area with repeated shapes by counting whole steps from the origin rather than
 * from the area's edge, which keeps separate calls in register. Turned patterns run inside
 * `placed`; `checks` and `scatter` share `forEachCell`, and `dots` is a scatter of one circle. The
 * last two functions lay down a single translucent highlight or shadow.
 */
#include "content/picture/patterns.hpp"

namespace jumblix::content {
namespace {

/// Visits the cells of a square grid that could show.
void forEachCell(const Canvas& canvas, double side, const std::function<void(int, int)>& visit) {
  // `int` cuts towards zero, which for a negative start is inwards. The margin makes up for it:
  // with a side of 10 and an area from -15, rows start at -3, not at -1.
  const Box area = canvas.visibleArea().grown(2 * side);
  for (int row = int(area.y / side); row * side < area.bottom(); ++row) {
    for (int column = int(area.x / side); column * side < area.right(); ++column)
      visit(column, row);
  }
}

}  // namespace

void stripes(Canvas& canvas, Color color, double width, double period, double angle) {
  canvas.placed({.rotation = angle}, [&] {
    // Asked for inside `placed`, because the loop counts in the turned coordinates.
    const Box area = canvas.visibleArea().grown(2 * period);
    for (int i = int(area.y / period); i * period < area.bottom(); ++i) {
      canvas.fill(rectangle({area.x, i * period - width / 2, area.width, width}), color);
    }
  });
}

void checks(Canvas& canvas, Color color, double side, double angle) {
  canvas.placed({.rotation = angle}, [&] {
    forEachCell(canvas, side, [&](int column, int row) {
      // Left of or above the origin the remainder can be -1, so the test is against 0 and not 1.
      if ((column + row) % 2 != 0) return;
      canvas.fill(rectangle({column * side, row * side, side, side}), color);
    });
  });
}

void dots(Canvas& canvas, Color color, double radius, double period) {
  const Path dot = circle({}, radius);
  scatter(canvas, period, [&] { canvas.fill(dot, color); });
}

void scatter(Canvas& canvas, double period, const Canvas::Drawing& motif) {
  forEachCell(canvas, period, [&](int column, int row) {
    // Odd rows move half a period sideways.
    canvas.placed({.at = Point{column + (row % 2 == 0 ? 0 : 0.5), double(row)} * period}, motif);
  });
}

void highlight(Canvas& canvas, const Path& line, double width) {
  canvas.stroke(line, palette::white.withAlpha(0.5), width);
}

void groundShadow(Canvas& canvas, Point centre, double radiusX, double radiusY) {
  canvas.fill(ellipse(centre, radiusX, radiusY), palette::plum.withAlpha(0.13));
}

}  // namespace jumblix::content
