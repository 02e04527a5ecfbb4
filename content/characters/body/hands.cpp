/*
 * Draws hands as skin pieces that hang from the wrist, and as gripping patches that fill a given
 * size. A hand is built from capsules for the palm, the thumb and the fingers, joined into one
 * path so that the shade and the edge run around the whole. The patches are drawn on a grid of
 * their own and take only the skin colour and the number of fingers from their owner.
 */
#include "content/characters/body/hands.hpp"

#include "characters/skin_colors.hpp"
#include "content/characters/body/skin.hpp"
#include "content/characters/head_geometry.hpp"

namespace jumblix::content {
namespace {

/// Hands are mirrored all the time, so they are shaded from above only.
constexpr Point handShade{0, 7};

// The wrist is the origin and y runs down the hand. The first finger of a list lies farthest from
// the thumb.
struct Finger {
  Point knuckle;
  double spread;  ///< Degrees away from the thumb.
  double length;
  double radius;
};

const std::vector<Finger> childFingers{{{-35, 88}, 20, 50, 15.5},
                                       {{-13, 96}, 7, 66, 16},
                                       {{12, 98}, -3, 72, 16.5},
                                       {{34, 92}, -13, 64, 16}};
const std::vector<Finger> animalFingers{
    {{-31, 92}, 17, 48, 23}, {{0, 100}, 1, 56, 24}, {{31, 92}, -14, 52, 23}};

Color creaseOn(Color skin) {
  return shade(skin, 0.26);
}

void paintPads(Canvas& canvas, const std::vector<Point>& tips, Color color) {
  canvas.fill(blob({{0, 58}, {24, 80}, {18, 100}, {0, 97}, {-18, 100}, {-24, 80}}), color);
  for (const Point tip : tips) canvas.fill(ellipse(tip - Point{0, 5}, 10.5, 13), color);
}

/// `edgeWidth` is that of the arm's edge in the hand's own units.
void paintHand(Canvas& canvas, const Figure& figure, double wrist, double edgeWidth) {
  const bool open = !figure.isSide();
  const auto& fingers = hasSkinColor(figure.id) ? childFingers : animalFingers;
  const std::optional<Color> edge = furEdge(figure.id);
  // The same shape again, thinner by the edge, in the skin's colour over the edge's.
  const double inset = edge ? edgeWidth : 0;
  Path hand;
  Path inner;
  const auto add = [&](Point from, double fromRadius, Point to, double toRadius) {
    hand += capsule(from, fromRadius, to, toRadius);
    inner += capsule(from, fromRadius - inset, to, toRadius - inset);
  };
  add({}, wrist, {0, 76}, 51);
  add({22, 50}, 26, open ? Point{74, 92} : Point{62, 96}, fingers[0].radius * 0.4 + 11);
  std::vector<Point> tips;
  for (const Finger& finger : fingers) {
    // An angle of 90 points straight down. With a spread of 20 the open finger goes to 110, away
    // from the thumb, and the relaxed one only to 85, since a quarter of the spread brings the
    // fingers nearly together.
    const double angle = open ? 90 + finger.spread : 80 + finger.spread * 0.25;
    tips.push_back(finger.knuckle + polar(finger.length * (open ? 1 : 0.8), angle));
    add(finger.knuckle, finger.radius + 1, tips.back(), finger.radius - 1);
    if (figure.id == CharID::char4) {
      // Painted before the hand, which then covers the root of each tip.
      canvas.fill(capsule(tips.back(), 15, tips.back() + polar(40, angle), 5), palette::ivory);
    }
  }
  canvas.shaded(hand, figure.skin, handShade, [&] {
    // The edge's colour floods the hand and the thinner shape is filled over it, which leaves a
    // rim. The creases and pads have to come after, or this fill would hide them.
    if (edge) {
      canvas.paint(*edge);
      canvas.fill(inner, figure.skin);
    }
    for (std::size_t i = 1; i < fingers.size(); ++i) {
      const Point web = mix(fingers[i - 1].knuckle, fingers[i].knuckle, 0.5);
      const Point gap = mix(tips[i - 1], tips[i], 0.5);
      canvas.stroke(polyline({mix(web, gap, 0.45), mix(web, gap, 1.3)}), creaseOn(figure.skin), 4);
    }
    if (open && figure.id == CharID::char8) paintPads(canvas, tips, rgb(0xF2A9A4));
    if (open && figure.id == CharID::char5) paintPads(canvas, tips, rgb(0xD9A58C));
  });
}

/// The patches are drawn on a grid of 126 across and stretched to the size of their set.
Picture patch(PatchSize size, double gridHeight, const HandPatchSet& set,
              void (*paint)(Canvas&, Color skin, int fingers)) {
  const Color skin = rgb(headColors(set.owner).skin);
  const int fingers = int((hasSkinColor(set.owner) ? childFingers : animalFingers).size());
  // Captures by value, so the drawing can still run after this call has returned.
  return {int(size.w), int(size.h), [=](Canvas& canvas) {
            canvas.placed({.xScale = size.w / 126, .yScale = size.h / gridHeight},
                          [&] { paint(canvas, skin, fingers); });
          }};
}

/// Curled fingers side by side within `row`, joined to `rest`.
void paintKnuckles(Canvas& canvas, Color skin, int fingers, Box row, Path rest) {
  // A row 116 wide gives four fingers of 29 each, or three of about 38.7.
  const double pitch = row.width / fingers;
  Path creases;
  for (int i = 0; i < fingers; ++i) {
    const double x = row.x + i * pitch;
    const double shorter = i == 0 || i == fingers - 1 ? 5 : 0;
    // Each finger reaches one unit past its pitch on both sides, so that neighbours overlap and
    // merge into one shape.
    rest += rectangle({x - 1, row.y + shorter, pitch + 2, row.height - 2 * shorter}, pitch);
    if (i > 0) creases.moveTo({x, row.y + 8}).lineTo({x, row.bottom() - 12});
  }
  canvas.shaded(rest, skin, handShade, [&] { canvas.stroke(creases, creaseOn(skin), 4); });
}

}  // namespace

Piece handSkin(const Figure& figure) {
  const double wrist = figure.forearm.endRadius;
  // A thicker wrist brings a larger hand: a radius of 35 gives a scale of about 1.087. The wrist
  // and the edge are divided by the scale beforehand, so that once enlarged they match the forearm
  // again.
  const double scale = 0.62 + wrist / 75;
  return {{-130, -70, 280, 340}, [=](Canvas& canvas) {
            canvas.placed({.scale = scale},
                          [&] { paintHand(canvas, figure, wrist / scale, limbEdge / scale); });
          }};
}

Picture palmPatch(const HandPatchSet& set) {
  return patch(set.frontInBot, 135, set, [](Canvas& canvas, Color skin, int) {
    canvas.fill(capsule({74, 97}, 36, {70, 56}, 53) + capsule({50, 86}, 24, {19, 52}, 17), skin);
    canvas.stroke("M40,58 Q62,70 66,98", creaseOn(skin), 4);
  });
}

Picture fingersPatch(const HandPatchSet& set) {
  return patch(set.frontInTop, 75, set, [](Canvas& canvas, Color skin, int fingers) {
    paintKnuckles(canvas, skin, fingers, {5, 2, 116, 71}, {});
  });
}

Picture fistPatch(const HandPatchSet& set) {
  return patch(set.sideOut, 142, set, [](Canvas& canvas, Color skin, int fingers) {
    canvas.fill(capsule({63, 104}, 36, {61, 66}, 52), skin);
    canvas.shaded(capsule({90, 82}, 22, {108, 54}, 16), skin, Point{5, 3});
    // The fingers go last, over the fist and the thumb. The block that joins them reaches down to
    // 90, but the clip ends at 60 and hides its lower rim.
    canvas.clipped(rectangle({0, 0, 126, 60}), [&] {
      paintKnuckles(canvas, skin, fingers, {9, 3, 100, 58}, rectangle({9, 30, 100, 60}));
    });
  });
}

}  // namespace jumblix::content
