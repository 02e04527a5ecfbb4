/*
 * Paints the hair as two pieces, one for in front of the face and one for behind the head. The
 * front piece chooses a style by character, and each style has one outline for the side view and
 * another for the front. Caps and their curls are joined into one path before shading, so that
 * they read as one mass, and marks, highlights and flowers go on top. The pieces hold their own
 * copy of the figure, so they can be drawn after the caller's figure is gone.
 */
#include "content/characters/heads/head_parts.hpp"
#include "content/characters/heads/heads.hpp"
#include "content/picture/patterns.hpp"

namespace jumblix::content {
namespace {

Color hairColor(const Figure& figure) {
  return rgb(headColors(figure.id).hair);
}

/// Round curls along an elliptic arc.
Path curls(Point centre, Point radii, double fromAngle, double toAngle, int count, double radius) {
  // The first curl sits at fromAngle and the last exactly at toAngle, which is why the step
  // divides by count - 1 and count must be at least 2. A closed ring therefore ends one step short
  // of 360: six curls from 0 to 300 lie 60 degrees apart, whereas ending at 360 would put the last
  // upon the first.
  Path path;
  for (int i = 0; i < count; ++i) {
    const Point unit = polar(1, std::lerp(fromAngle, toAngle, double(i) / (count - 1)));
    path += circle(centre + Point{unit.x * radii.x, unit.y * radii.y}, radius);
  }
  return path;
}

void paintCurlMarks(Canvas& canvas, Color hair, double scale, const std::vector<Point>& places) {
  for (const Point at : places) {
    // The mark is scaled about its own origin before it is moved; the other way round, its place
    // would be scaled too. The line width is scaled separately to match.
    canvas.stroke(Path("M-20,8 C-18,-14 10,-20 20,-4").scaled(scale, scale).moved(at),
                  tint(hair, 0.17), 9 * scale);
  }
}

void paintDaisy(Canvas& canvas, Point at, double scale) {
  canvas.placed({.at = at, .scale = scale}, [&] {
    // The petals begin 34 - 22 = 12 from the middle, and the yellow disc reaches 22, so it closes
    // the gap between them and must be painted after them.
    canvas.shaded(curls({}, {34, 34}, 0, 300, 6, 22), palette::ivory, Point{4, 4});
    canvas.shaded(circle({}, 22), palette::yellow);
  });
}

// Character 1: a ginger bob with a parting and a daisy.
void paintBob(Canvas& canvas, const Figure& figure) {
  const Color hair = hairColor(figure);
  if (figure.isSide()) {
    canvas.shaded(
        "M-170,-110 C-172,-225 -100,-290 5,-290 C108,-290 172,-225 160,-112 "
        "C150,-160 130,-202 102,-228 C72,-202 4,-190 -54,-186 C-70,-120 -72,-40 -56,26 "
        "C-54,66 -150,80 -196,50 C-208,40 -200,30 -192,22 C-174,-6 -169,-50 -170,-110Z",
        hair, Point{7, 8}, [&] {
          canvas.stroke("M-112,-110 C-116,-50 -112,0 -130,38 M102,-228 Q92,-256 66,-274",
                        shade(hair), 6);
        });
    highlight(canvas, "M-62,-246 Q-24,-268 20,-264", 9);
    return paintDaisy(canvas, {-96, -196}, 0.6);
  }
  canvas.shaded(
      "M-252,-6 C-310,-270 -180,-424 4,-424 C188,-424 318,-270 260,-6 "
      "C232,-60 226,-140 214,-218 C164,-244 112,-280 84,-330 "
      "C34,-282 -84,-258 -200,-246 C-216,-160 -224,-64 -252,-6Z",
      hair, Point{10, 13}, [&] {
        canvas.stroke("M84,-330 Q78,-374 54,-404 M20,-338 Q-70,-300 -168,-292", shade(hair), 9);
      });
  highlight(canvas, "M-160,-338 Q-110,-384 -40,-390", 15);
  paintDaisy(canvas, {188, -312}, 1);
}

// Character 2: short curls over tapered sides.
void paintCrop(Canvas& canvas, const Figure& figure) {
  const Color hair = hairColor(figure);
  if (figure.isSide()) {
    // Only the two points at the back of the neck move out with the cheeks, by half their
    // fullness; the rest of the cap is the same for each size. At a ratio of 1 the largest size
    // gives 22 * 0.5 = 11.
    const double nape = cheekFullness(figure) * 0.5;
    const Path cap =
        Path(
            "M-96,-140 Q-88,-134 -84,-144 L-74,-212 Q-70,-230 -48,-232 "
            "Q40,-244 104,-228 Q120,-210 127,-176 Q134,-172 135,-186 C142,-260 90,-306 -6,-306 "
            "C-100,-306 -158,-250 -156,-170")
            .quadTo({-158 - nape, -130}, {-148 - nape, -112})
            .curveTo({-160, -170}, {-112, -174}, {-96, -140})
            .close();
    canvas.shaded(cap + curls({-4, -216}, {122, 84}, 190, 338, 8, 31), hair, headShade(figure));
    return paintCurlMarks(canvas, hair, 0.6, {{-84, -262}, {-30, -292}, {4, -264}, {56, -286}});
  }
  // The half runs one unit past the middle, to x = 1, so that it overlaps its mirror image and no
  // seam shows down the crown.
  const Path half =
      "M1,-502 C-150,-502 -238,-420 -232,-300 L-222,-238 Q-212,-226 -204,-242 "
      "L-188,-346 Q-182,-380 -146,-386 Q-70,-396 1,-396Z";
  canvas.shaded(half + half.mirrored() + curls({0, -366}, {190, 136}, 192, 348, 8, 52), hair,
                headShade(figure));
  paintCurlMarks(canvas, hair, 1,
                 {{-140, -444}, {-52, -494}, {-24, -440}, {60, -486}, {122, -436}});
}

void paintPuff(Canvas& canvas, Color hair, const Placement& placement) {
  canvas.placed(placement, [&] {
    // The curls reach 76 + 40 = 116 from the middle, which is the puff's radius before its
    // placement scales it.
    canvas.shaded(circle({}, 90) + curls({}, {76, 76}, 0, 320, 9, 40), hair, Point{12, 12});
    paintCurlMarks(canvas, hair, 0.9, {{-42, -34}, {26, -58}, {30, 0}});
  });
}

// Character 7: two puffs and a yellow band.
void paintPuffs(Canvas& canvas, const Figure& figure) {
  const Color hair = hairColor(figure);
  if (figure.isSide()) {
    // The far puff sits behind the crown, clear of the far hand on the rings.
    paintPuff(canvas, shade(hair), {.at = {-40, -322}, .scale = 0.54});
    const Path cap =
        "M-84,-136 C-96,-152 -130,-142 -134,-100 C-180,-180 -118,-304 10,-304 "
        "C50,-298 140,-278 158,-160 Q150,-150 144,-166 C136,-196 124,-218 88,-230 "
        "C20,-226 -52,-216 -72,-144 Q-77,-128 -84,-136Z";
    canvas.shaded(
        cap + curls({36, -186}, {104, 58}, 205, 325, 6, 20), hair, headShade(figure),
        [&] { canvas.stroke("M-112,-170 C-96,-262 60,-300 158,-224", palette::yellow, 19); });
    // The near puff comes last and so lies over the cap and the band.
    return paintPuff(canvas, hair, {.at = {-122, -278}, .scale = 0.62});
  }
  // Both puffs come before the cap, which covers their inner edges. Like the cap they are centred
  // on x = -3, and they rise no higher than -462 - 116 = -578, inside the -640 that headReach
  // allows.
  for (const double side : {-1, 1}) paintPuff(canvas, hair, {.at = {-3 + side * 204, -462}});
  const Path cap =
      "M-230,-206 C-272,-370 -160,-478 -3,-478 C154,-478 266,-370 224,-206 "
      "Q212,-198 206,-214 C196,-320 120,-372 -3,-372 C-126,-372 -202,-320 -212,-214 "
      "Q-218,-198 -230,-206Z";
  canvas.shaded(cap + curls({-3, -284}, {200, 112}, 202, 338, 8, 33), hair, Point{8, 10}, [&] {
    canvas.stroke("M-244,-312 C-160,-476 154,-476 238,-312", palette::yellow, 32);
  });
}

}  // namespace

Piece hairFront(const Figure& figure) {
  return {headReach, [=](Canvas& canvas) {
            if (figure.id == CharID::char1) return paintBob(canvas, figure);
            if (figure.id == CharID::char2) return paintCrop(canvas, figure);
            // Any other character falls through to the puffs, so the caller has to ask hairParams
            // first whether there is front hair at all.
            paintPuffs(canvas, figure);
          }};
}

Piece hairBack(const Figure& figure) {
  // The outline is chosen when the piece is made, and the closure keeps a copy of it.
  const Path bob =
      figure.isSide()
          ? "M0,-280 C100,-280 164,-215 164,-110 C164,-50 164,0 178,30 C184,62 90,70 -20,68 "
            "C-100,68 -160,60 -160,20 L-160,-120 C-160,-220 -100,-280 0,-280Z"
          : "M4,-410 C170,-410 274,-290 274,-110 C274,-10 284,60 310,100 C330,140 270,176 190,176 "
            "H-182 C-262,176 -322,140 -302,100 C-276,60 -266,-10 -266,-110 "
            "C-266,-290 -162,-410 4,-410Z";
  return {headReach, [=](Canvas& canvas) {
            // Darker than the front hair, so that what shows around the face and neck seems to lie
            // behind them.
            const Color hair = shade(hairColor(figure), 0.13);
            canvas.shaded(bob, hair, headShade(figure), [&] {
              if (figure.isSide()) return;
              const Path strand = "M-222,40 Q-224,100 -250,136 M-168,100 Q-170,130 -184,152";
              // The front outline runs from x = -266 to 274, so its middle is 4 and not 0; the
              // second strand is mirrored with that in mind.
              for (const Path& line : {strand, strand.mirrored(4)}) {
                canvas.stroke(line, shade(hair), 9);
              }
            });
          }};
}

}  // namespace jumblix::content
