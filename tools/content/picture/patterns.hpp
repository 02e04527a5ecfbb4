#pragma once

#include <functional>

#include "content/picture/canvas.hpp"

// Patterns cover all that can be drawn on, so use them as the details of a shaded shape or inside
// a clip. They are anchored at the origin: pieces drawn in the same coordinates match up.
namespace jumblix::content {

/// Level at an angle of 0. `period` is the distance from one stripe to the next.
void stripes(Canvas& canvas, Color color, double width, double period, double angle = 0);
void checks(Canvas& canvas, Color color, double side, double angle = 0);
void dots(Canvas& canvas, Color color, double radius, double period);
/// Repeats a motif, drawn about the origin, in staggered rows.
void scatter(Canvas& canvas, double period, const Canvas::Drawing& motif);

/// The one highlight that a shape may have: a soft white stroke along `line`.
void highlight(Canvas& canvas, const Path& line, double width);
/// The shadow that a thing casts on the ground.
void groundShadow(Canvas& canvas, Point centre, double radiusX, double radiusY);

}  // namespace jumblix::content
