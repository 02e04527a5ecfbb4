/*
 * Paints the heads of the crocodile, dog and cat, leaving eyes, brows and mouth to the expression.
 * Shapes are stacked from back to front, so the order of calls decides what overlaps. Ears and
 * whiskers are drawn for one side and mirrored through a negative xScale. Fuller cheeks widen the
 * lower head, through jowled() for the crocodile and dog and by moving the cheek tufts out for the
 * cat, while the nose keeps its place from HeadGeometry.
 */
#include "content/characters/heads/head_parts.hpp"
#include "content/picture/patterns.hpp"

namespace jumblix::content {
namespace {

constexpr Color innerEar = rgb(0xF5ABA8);

/// Widens what lies below `fromY`, so that the jowls fill out and the eyes stay where they are.
Path jowled(const Path& path, const Figure& figure, double fromY) {
  const HeadGeometry& head = headGeometry(figure.id, figure.posture);
  // A point at halfWidth from the centre moves out by exactly cheekFullness(), nearer ones by
  // less: with a fullness of 20, a half width of 200 and a centre of 0, x = 100 becomes 110.
  const double growth = cheekFullness(figure) / head.halfWidth;
  return path.mapped([&](Point p) {
    // In side view, whatever lies right of the centre counts as muzzle and keeps its shape, so
    // that nose and mouth still fit.
    const bool isMuzzle = figure.isSide() && p.x > head.centerX;
    return p.y < fromY || isMuzzle ? p : Point{p.x + (p.x - head.centerX) * growth, p.y};
  });
}

void paintSpike(Canvas& canvas, Color color, const Placement& placement) {
  canvas.placed(placement, [&] {
    // The base reaches 24 below the origin so that the head, painted afterwards, can cover it.
    canvas.shaded(polygon({{-46, 24}, {0, -78}, {46, 24}}, 26), color, Point{10, 0});
  });
}

void paintCrocodileFront(Canvas& canvas, const Figure& figure, const HeadColors& colors) {
  const Color snout = rgb(colors.muzzle);
  const Color dark = rgb(colors.brow);
  paintSpike(canvas, rgb(colors.hair), {.at = {-92, -326}, .rotation = -36});
  paintSpike(canvas, rgb(colors.hair), {.at = {108, -326}, .rotation = 36});
  paintSpike(canvas, rgb(colors.hair), {.at = {8, -364}, .scale = 1.25});
  // The lower edge at -60 ends behind the jaws, which are painted over it.
  const Path skull =
      "M8,-368 C116,-368 174,-300 186,-206 C192,-150 240,-60 8,-60 "
      "C-224,-60 -176,-150 -170,-206 C-158,-300 -100,-368 8,-368Z";
  canvas.shaded(skull, figure.skin, headShade(figure), [&] {
    // Lighter round the eyes, which are small and would be lost on the dark green.
    canvas.fill(ellipse({-30, -214}, 62, 80) + ellipse({48, -216}, 66, 82),
                mix(figure.skin, snout, 0.5));
    const Path spots = circle({-116, -258}, 12) + circle({-136, -218}, 8) + circle({-72, -318}, 8);
    // The head's centerX is 8, so mirroring there matches the spots on both sides.
    canvas.fill(spots + spots.mirrored(8), dark.withAlpha(0.4));
  });
  // The limit of -400 lies above the whole path, so the upper points widen as well as the lower
  // ones.
  const Path jaws = jowled(
      "M8,-150 C130,-150 258,-160 258,-44 C258,60 150,118 8,118 "
      "C-134,118 -242,60 -242,-44 C-242,-160 -114,-150 8,-150Z",
      figure, -400);
  canvas.shaded(jaws + circle({-72, -134}, 38) + circle({88, -134}, 38), snout, headShade(figure),
                [&] {
                  canvas.fill(ellipse({8, 132}, 190, 78), rgb(0xC9E8A2));
                });
  // The nostrils sit at the centres of the two bumps added to the jaws, at 8 - 80 = -72 and 8 + 80
  // = 88.
  for (const double side : {-1, 1}) {
    const Point nostril{8 + side * 80, -134};
    canvas.fill(ellipse(nostril, 17, 12).rotated(side * 22, nostril), dark);
  }
  highlight(canvas, "M-208,-92 Q-194,-122 -156,-128", 11);
}

void paintCrocodileSide(Canvas& canvas, const Figure& figure, const HeadColors& colors) {
  const Color dark = rgb(colors.brow);
  // The spikes fan round the back of the head, from lying flat at -92 degrees to nearly upright at
  // -6. The first entry spells out the pair type that the braced ones take on.
  for (const auto& [at, angle] : {std::pair{Point{-88, -70}, -92.0},
                                  {{-72, -132}, -66.0},
                                  {{-32, -182}, -36.0},
                                  {{24, -202}, -6.0}}) {
    paintSpike(canvas, rgb(colors.hair), {.at = at, .rotation = angle, .scale = 0.56});
  }
  // Only points at -100 or lower and left of the centre widen, which leaves the crown and the
  // snout alone.
  const Path head = jowled(
      "M36,-205 C96,-205 126,-160 128,-96 C150,-86 176,-84 196,-88 "
      "C204,-116 252,-114 260,-82 C280,-60 276,-20 256,4 "
      "C230,46 130,62 30,62 C-50,62 -96,20 -94,-56 C-92,-150 -40,-205 36,-205Z",
      figure, -100);
  canvas.shaded(head, figure.skin, headShade(figure), [&] {
    canvas.fill("M-8,-30 C-6,-80 70,-84 128,-92 L300,-140 V80 H60 C10,60 -10,20 -8,-30Z",
                rgb(colors.muzzle));
    canvas.fill(ellipse({120, 72}, 130, 42), rgb(0xC9E8A2));
    canvas.fill(circle({-36, -110}, 7) + circle({-54, -82}, 5) + circle({-28, -84}, 4),
                dark.withAlpha(0.4));
  });
  canvas.fill(ellipse({218, -88}, 10, 7) + ellipse({247, -86}, 6, 6), dark);
  highlight(canvas, "M132,-72 Q160,-64 188,-68", 7);
}

void paintDogNose(Canvas& canvas) {
  canvas.fill("M-56,-10 C-56,-46 56,-46 56,-10 C56,16 22,38 0,38 C-22,38 -56,16 -56,-10Z",
              palette::ink);
  highlight(canvas, "M-30,-16 Q-18,-25 2,-24", 10);
}

/// The ear on the viewer's left, hanging from the origin.
void paintDogEar(Canvas& canvas, Color color) {
  canvas.shaded(
      "M22,-10 C-20,-46 -92,-24 -132,46 C-172,116 -204,222 -168,276 "
      "C-136,320 -66,302 -52,230 C-38,156 -40,70 22,-10Z",
      color, Point{13, 12});
  canvas.stroke("M-102,56 Q-132,108 -146,168", tint(color, 0.2), 12);
}

/// The ear on the viewer's left, standing on the origin.
void paintCatEar(Canvas& canvas, Color fur) {
  canvas.fill("M-84,90 C-104,0 -104,-100 -82,-160 Q-72,-184 -46,-174 C14,-148 80,-90 124,-36Z",
              fur);
  canvas.fill("M-58,24 C-70,-24 -68,-84 -56,-120 Q-52,-132 -38,-124 C0,-104 36,-72 60,-40Z",
              innerEar);
}

/// Three whiskers to the viewer's right.
void paintWhiskers(Canvas& canvas, Color color) {
  canvas.stroke("M0,-18 Q56,-38 116,-38 M6,4 Q66,-2 126,6 M2,26 Q56,32 108,52", color, 6);
}

}  // namespace

void paintCrocodileHead(Canvas& canvas, const Figure& figure) {
  const auto paint = figure.isSide() ? paintCrocodileSide : paintCrocodileFront;
  paint(canvas, figure, headColors(figure.id));
}

void paintDogHead(Canvas& canvas, const Figure& figure) {
  const HeadColors colors = headColors(figure.id);
  const HeadGeometry& head = headGeometry(figure.id, figure.posture);
  const Color ears = rgb(colors.hair);
  const double ratio = charRatio(figure.posture);
  // paintDogEar() draws the left ear, so side 1 flips it and -1 leaves it as it is.
  const auto ear = [&](Point at, double side, double rotation) {
    canvas.placed({.at = at, .rotation = rotation, .scale = ratio, .xScale = -side},
                  [&] { paintDogEar(canvas, ears); });
  };
  if (figure.isSide()) {
    // The far ear goes behind the skull; the near one is painted after it, on top.
    ear({62, -240}, 1, 6);
    const Path outline =
        "M16,-256 C84,-256 114,-206 116,-134 C160,-134 186,-108 182,-68 "
        "C178,-4 120,42 40,42 C-50,42 -108,-6 -106,-100 C-104,-196 -60,-256 16,-256Z";
    const Path skull = jowled(outline, figure, -150);
    canvas.shaded(skull, figure.skin, headShade(figure), [&] {
      canvas.fill(ellipse({90, -172}, 38, 46), rgb(colors.aroundEyeL));
      canvas.fill(ellipse({108, -48}, 90, 78), rgb(colors.muzzle));
    });
    ear({-34, -236}, -1, -8);
  } else {
    const Path outline =
        "M0,-430 C104,-430 158,-366 166,-276 C172,-206 200,-170 200,-92 "
        "C200,22 112,85 0,85 C-112,85 -200,22 -200,-92 "
        "C-200,-170 -172,-206 -166,-276 C-158,-366 -104,-430 0,-430Z";
    // Its flanks leave the crown along its curve, so that it grows out of the head.
    const Path tuft =
        "M-82,-408 C-54,-420 -40,-440 -34,-476 C-20,-456 -10,-450 0,-446 "
        "C10,-470 28,-486 52,-486 C40,-468 44,-436 78,-410Z";
    // The tuft joins after jowled() and before shading, so that it is shaded as one shape with the
    // skull.
    const Path skull = jowled(outline, figure, -190) + tuft;
    canvas.shaded(skull, figure.skin, headShade(figure), [&] {
      canvas.fill(ellipse({72, -288}, 76, 88).rotated(14, {72, -288}), rgb(colors.aroundEyeL));
      canvas.fill(ellipse({0, -70}, 136, 128), rgb(colors.muzzle));
      for (const double side : {-1, 1}) {
        for (const Point at : {Point{82, -142}, {104, -126}, {78, -118}}) {
          canvas.fill(circle({side * at.x, at.y}, 4.5), shade(figure.skin, 0.3));
        }
      }
    });
    for (const double side : {-1, 1}) ear({side * 112, -392}, side, 0);
  }
  // The 16 degrees must agree with philtrumTop() in mouth.cpp, which starts the lip line from the
  // turned nose.
  canvas.placed(
      {.at = toPoint(head.nose), .rotation = figure.isSide() ? 16.0 : 0.0, .scale = ratio},
      [&] { paintDogNose(canvas); });
}

void paintCatHead(Canvas& canvas, const Figure& figure) {
  const HeadColors colors = headColors(figure.id);
  const HeadGeometry& head = headGeometry(figure.id, figure.posture);
  const double ratio = charRatio(figure.posture);
  const double cheek = head.halfWidth + cheekFullness(figure);
  const Point nose = toPoint(head.nose);
  // Only the drawing is scaled, not the place, so an offset within the place must be multiplied by
  // ratio first.
  const auto at = [&](Point place, double side, const Canvas::Drawing& drawing) {
    canvas.placed({.at = place, .scale = ratio, .xScale = side}, drawing);
  };

  Path outline = roundHead(figure);
  // Each ear is painted at once, so the head drawn after the loop covers its foot; the cheek tufts
  // are only collected here and shaded with the head.
  for (const double side : {-1, 1}) {
    const double earX = head.centerX + side * 0.58 * head.halfWidth + (figure.isSide() ? 6 : 0);
    at({earX, head.top + 56 * ratio}, -side, [&] { paintCatEar(canvas, figure.skin); });
    // The tuft is drawn for the right side, hence side here but -side for the ear. Placing it by
    // cheek keeps it at the edge as the cheeks fill out.
    outline += Path("M-30,-96 Q-4,-36 36,-16 Q44,-8 32,-2 L8,6 L26,34 Q30,46 16,50 L-60,76Z")
                   .scaled(side * ratio, ratio)
                   .moved({head.centerX + side * cheek, nose.y + 40 * ratio});
  }
  canvas.shaded(outline, figure.skin, headShade(figure), [&] {
    // The stripes stand 60% of the way from the centre to the nose: 2 + 0.6 * 62 = 39 in side
    // view, while in front both lie at -3.
    at({std::lerp(head.centerX, nose.x, 0.6), head.top}, 1, [&] {
      canvas.fill(capsule({0, -10}, 19, {0, 92}, 7) + capsule({-62, -6}, 16, {-48, 58}, 6) +
                      capsule({62, -6}, 16, {48, 58}, 6),
                  rgb(colors.hair));
    });
    at(nose, 1, [&] {
      canvas.fill(
          "M0,-44 C34,-44 40,-8 80,6 C150,36 140,200 0,200 C-140,200 -150,36 -80,6 "
          "C-40,-8 -34,-44 0,-44Z",
          rgb(colors.muzzle));
    });
  });
  at(nose, 1, [&] {
    canvas.shaded(polygon({{-42, -20}, {42, -20}, {0, 32}}, 20), rgb(0xF7879A), Point{4, 4});
  });
  for (const double side : {-1, 1}) {
    // In side view the far cheek is foreshortened, so its whiskers start closer to the nose.
    const double out = figure.isSide() && side > 0 ? 104 : 150;
    at(nose + Point{side * out, 62} * ratio, side,
       [&] { paintWhiskers(canvas, rgb(colors.brow)); });
  }
}

}  // namespace jumblix::content
