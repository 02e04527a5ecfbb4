/*
 * Turns a pose into a drawn mouth. Lips first reduces the pose and the head's measurements to two
 * curves over x, from -1 at the left corner to 1 at the right, and the painters ask it where
 * teeth, tongue, creases and drool belong. paintMouth() sets the order: the inside is clipped to
 * the outline, while a crocodile's teeth, a hanging tongue and drool come later so that they can
 * cross the lips. Y grows downwards. Thresholds in the painters decide which extras appear.
 */
#include <algorithm>

#include "content/characters/faces/features.hpp"

namespace jumblix::content {
namespace {

constexpr Color throat = rgb(0x6B1F38);
constexpr Color lipLine = rgb(0x5A2033);
constexpr Color tongueColor = rgb(0xFA7F93);
constexpr Color burntTongue = rgb(0xFF4B47);

bool hasMuzzle(const Features& face) {
  return face.species == Species::cat || face.species == Species::dog;
}

/// Where the line from a muzzle's nose to its lip begins.
Point philtrumTop(const Features& face) {
  // The 16 degrees match the turn that paintDogHead() gives the nose in side view; change both
  // together or the line will start beside the nose.
  const bool tilted = face.isSide && face.species == Species::dog;
  return toPoint(face.head.nose) +
         rotated({0, (face.species == Species::dog ? 36 : 24) * face.unit}, tilted ? 16 : 0);
}

/// The two lips of one pose, from the left corner (-1) to the right one (1).
class Lips {
public:
  Lips(const Features& face, const Pose& pose)
      : pose_(pose),
        unit_(face.unit),
        halfWidth_(face.head.mouthHalfWidth * pose.width),
        gap_(face.head.mouthDrop * pose.open * 0.92),
        bend_((0.16 * face.head.mouthHalfWidth + 24 * face.unit) * (0.3 + 0.7 * pose.width)),
        centre_(toPoint(face.head.mouth)) {
    // A shift of -.5 moves a muzzle's mouth by -6 units and another by -13. For a muzzle in side
    // view the centre set below replaces this.
    centre_.x += pose.shift * (hasMuzzle(face) ? 12 : 26) * face.unit;
    // However wide the jaws, a pucker is round.
    const double roundest = (14 + 76 * pose.width) * face.unit;
    // Squaring keeps a slight pucker mild: .5 goes only a quarter of the way. At a unit of 1 and a
    // width of .42, a half width of 72 shrinks to 14 + 76 * .42 = 46 at full pucker.
    halfWidth_ = std::lerp(halfWidth_, std::min(halfWidth_, roundest), pose.pucker * pose.pucker);
    if (hasMuzzle(face)) {
      cleft_ = 26 * face.unit * std::clamp(pose.curve, 0.0, 1.0) * (1 - pose.pucker);
    }
    if (face.isSide) {
      lean_ = face.species == Species::child ? 0.15 : 0.4;
    }
    if (face.isSide && hasMuzzle(face)) {
      const bool longSnout = face.species == Species::dog;
      cleftX_ = longSnout ? 0.62 : 0.15;
      // Solves seam() for the centre, so that the point at cleftX_ lands under the nose, or a
      // little left of it for the dog. It needs the final halfWidth_, so it must follow the pucker
      // step.
      centre_.x =
          philtrumTop(face).x - cleftX_ * halfWidth_ - (longSnout ? 12 + 12 * pose.open : 0);
    }
  }

  double halfWidth() const { return halfWidth_; }
  double gap() const { return gap_; }
  double cleftX() const { return cleftX_; }
  bool isOpen() const { return gap_ > 3 * unit_; }

  Point upper(double x) const {
    // The lift fades out 0.7 either side of cleftX_; halfway there, 0.5 to the power 2.5 leaves
    // about 18% of it.
    const double fromCleft = std::min(1.0, std::abs(x - cleftX_) / 0.7);
    return seam(x) -
           Point{0, gap_ * upperShare() * swell(x) + cleft_ * std::pow(1 - fromCleft, 2.5)};
  }

  Point lower(double x) const {
    const Point open = seam(x) + Point{0, gap_ * (1 - upperShare()) * swell(x) * (1 - lean_ * x)};
    // With no gap the lower lip equals the upper one, cleft included, so a shut mouth is a single
    // line. They part fully at a gap of 12 units, though isOpen() already holds above 3.
    return mix(upper(x), open, std::min(1.0, gap_ / (12 * unit_)));
  }

  Path outline() const {
    return enclosed(sampled([&](double x) { return upper(x); }),
                    sampled([&](double x) { return lower(x); }));
  }

private:
  /// How much of the opening lies above the corners: none in a grin, most of it in a wail.
  double upperShare() const {
    // Curve 1 gives 0.02 and curve -1 gives 0.82; pucker and clench both pull the share towards an
    // even half.
    const double share = std::lerp(0.42 - 0.4 * pose_.curve, 0.5, pose_.pucker);
    return std::lerp(share, 0.5, pose_.clench);
  }

  double swell(double x) const { return std::lerp(dome(x), std::sqrt(dome(x * x)), pose_.clench); }

  /// The line from corner to corner. It sinks as the jaw drops, so that the nose stays clear.
  Point seam(double x) const {
    // Opening flattens the bend by up to 45%. The cap at 1 matters because gape opens to 1.1.
    const double curve = pose_.curve * (1 - pose_.pucker) * (1 - 0.45 * std::min(pose_.open, 1.0));
    // A full smile lowers the middle by 0.45 of bend_ and raises the corners by 0.55, more on the
    // left where lean_ applies. The last term moves the whole line by 0.54 of the gap downwards at
    // a share of 0.82, but 0.10 upwards at 0.02.
    const double y = bend_ * (curve * (0.45 - x * x) * (1 - lean_ * x) - 0.7 * pose_.skew * x) +
                     pose_.wobble * 4.5 * unit_ * std::cos(x * 9.4) * dome(x) +
                     gap_ * (0.8 * upperShare() - 0.12);
    return centre_ + Point{x * halfWidth_, y};
  }

  Pose pose_;
  double unit_;
  double halfWidth_;
  double gap_;
  double bend_;
  Point centre_;
  double cleft_ = 0;   ///< A muzzle's upper lip rises towards the nose,
  double cleftX_ = 0;  ///< here.
  double lean_ = 0;    ///< Seen from the side, the near end is the larger.
};

/// How far the tongue hangs out. A happy dog always lolls.
double tongueLength(const Features& face, const Pose& pose) {
  const bool lolls = face.species == Species::dog && pose.curve > 0.8 && pose.open > 0.35;
  // Lolling overrides the pose's own tongue. Below 0.15 the result is exactly 0, which callers
  // compare against to learn that nothing hangs out.
  return lolls ? 0.42 : pose.tongue < 0.15 ? 0 : pose.tongue;
}

Color tongueColorOf(const Pose& pose) {
  return mix(tongueColor, burntTongue, pose.heat);
}

void paintFang(Canvas& canvas, const Lips& lips, double x, double size) {
  // Converts a length to the lips' -1 to 1 scale, so halfWidth() must not be 0. Size 27 on a half
  // width of 172 gives about 0.1; the clamps below stop a fang at the corners.
  const double half = 0.62 * size / lips.halfWidth();
  const Point left = lips.upper(std::max(x - half, -1.0));
  const Point right = lips.upper(std::min(x + half, 1.0));
  const Point tip = mix(left, right, 0.5) + Point{0, 1.5 * size};
  canvas.fill(Path().moveTo(left).curveTo(mix(left, tip, 0.9), mix(right, tip, 0.9), right).close(),
              palette::white);
}

void paintClenchedTeeth(Canvas& canvas, const Features& face, const Lips& lips) {
  const Color gaps = rgb(0xC9B4BC);
  // This fills whatever is clipped, so it must run inside the outline clip that paintMouth() sets.
  canvas.paint(palette::white);
  const bool pointed = face.species == Species::crocodile;
  std::vector<Point> bite;
  for (int i = -5; i <= 5; ++i) {
    const double x = i / 5.0;
    // Pointed teeth zigzag between a quarter and three quarters of the gap; others meet halfway,
    // with upright gaps at odd i.
    const double depth = pointed ? (i % 2 == 0 ? 0.25 : 0.75) : 0.5;
    bite.push_back(mix(lips.upper(x), lips.lower(x), depth));
    if (!pointed && i % 2 != 0) {
      canvas.stroke(polyline({lips.upper(x), lips.lower(x)}), gaps, 3 * face.unit);
    }
  }
  canvas.stroke(polyline(bite), shade(gaps, 0.3), 4 * face.unit);
}

void paintInside(Canvas& canvas, const Features& face, const Pose& pose, const Lips& lips) {
  if (pose.clench > 0.5) return paintClenchedTeeth(canvas, face, lips);
  const double tongueWidth = std::min(0.62 * lips.halfWidth(), 84 * face.unit);
  if (tongueLength(face, pose) == 0) {
    canvas.fill(ellipse(lips.lower(face.isSide ? -0.15 : 0), tongueWidth, 0.4 * lips.gap()),
                tongueColor);
  }
  if (face.species == Species::child) {
    const double depth = std::min(20 * face.unit, 0.4 * lips.gap()) * pose.teeth;
    const auto edge = sampled([&](double x) { return lips.upper(0.8 * x); });
    // The stroke is centred on the lip and the clip hides its outer half, so it takes twice the
    // depth to show the depth.
    if (depth > 1) canvas.stroke(polyline(edge), palette::white, 2 * depth);
  } else if (face.species == Species::cat && pose.teeth > 0.2) {
    for (const double x : {-0.58, 0.58}) paintFang(canvas, lips, x, 15 * face.unit * pose.teeth);
  }
}

/// A crocodile's teeth lie over its lower lip, so they show even when the mouth is shut.
void paintCrocodileTeeth(Canvas& canvas, const Features& face, const Pose& pose, const Lips& lips) {
  // Teeth keep their full size up to a pucker of 0.2 and are dropped above about 0.76, where 27
  // shrinks below 8.
  const double size = 27 * face.unit * std::clamp(1.25 - 1.25 * pose.pucker, 0.0, 1.0);
  if (size < 8 * face.unit || pose.clench > 0.5) return;
  const double spread = std::min(1.0, 0.35 + pose.width * 0.7);
  for (const double x : {-0.72, 0.72}) paintFang(canvas, lips, x, 0.85 * size * spread);
  if (pose.width < 0.65) return;
  for (const double x : {-0.36, 0.36}) paintFang(canvas, lips, x, size * spread);
}

/// Drawn from `root` downwards, and turned by `angle`.
void paintTongue(Canvas& canvas, Color color, Point root, Point size, double angle) {
  canvas.placed({.at = root, .rotation = angle}, [&] {
    const auto [w, h] = size;
    const Path tongue = Path()
                            .moveTo({-0.9 * w, 0})
                            .quadTo({0, -0.5 * w}, {0.9 * w, 0})
                            .curveTo({1.15 * w, 0.6 * h}, {0.85 * w, h}, {0, h})
                            .curveTo({-0.85 * w, h}, {-1.15 * w, 0.6 * h}, {-0.9 * w, 0})
                            .close();
    canvas.stroke(tongue, shade(color, 0.4), 0.14 * w);
    canvas.shaded(tongue, color, Point{0.14 * w, 0.1 * w});
    canvas.stroke(polyline({{0, 0.05 * h}, {0, 0.55 * h}}), shade(color, 0.3), 0.16 * w);
  });
}

void paintFlame(Canvas& canvas, const Placement& placement) {
  canvas.placed(placement, [&] {
    canvas.fill(
        "M0,0 C-28,0 -32,-26 -21,-46 Q-18,-37 -12,-35 C-14,-54 -6,-68 6,-78 "
        "C4,-56 27,-48 27,-24 C27,-8 16,0 0,0Z",
        palette::orange);
    canvas.fill("M0,-4 C-18,-4 -16,-26 2,-44 C4,-30 22,-6 0,-4Z", rgb(0xFFE66B));
  });
}

double tongueGirth(const Features& face, const Lips& lips) {
  return std::min(0.16 * face.head.mouthHalfWidth + 24 * face.unit, 0.72 * lips.halfWidth());
}

void paintHangingTongue(Canvas& canvas, const Features& face, const Pose& pose, const Lips& lips) {
  const double length = tongueLength(face, pose);
  if (length == 0) return;
  const double x = pose.tongueX;
  const Point root = mix(lips.upper(x), lips.lower(x), 0.6);
  const double reach = 0.4 * lips.gap() + 48 * face.unit * length;
  paintTongue(canvas, tongueColorOf(pose), root, {tongueGirth(face, lips), reach}, -30 * x);
  // The flame follows the tongue's length, so it flickers between two poses: length 1 turns it 6
  // degrees at scale 1.1, and length 0.8 turns it -6 at 0.94.
  if (pose.heat > 0.9) {
    paintFlame(canvas, {.at = root + Point{0, 0.72 * reach},
                        .rotation = 60 * (length - 0.9),
                        .scale = face.unit * (0.3 + 0.8 * length)});
  }
}

/// The tip comes out between the lips and curls up over the upper one.
void paintLick(Canvas& canvas, const Features& face, const Pose& pose, const Lips& lips) {
  if (pose.lick < 0.3) return;
  const double girth = 0.72 * tongueGirth(face, lips);
  const auto lip = sampled([&](double x) { return lips.lower(x); });
  const Point up{0, -4 * girth};
  const Point root = lips.lower(pose.tongueX) + Point{0, 0.4 * girth};
  const Point aside{2 * girth, 0};
  // The clip runs from the lower lip to 4 girths above it. It hides the root, set 0.4 girths below
  // the lip, so that the tongue seems to rise from behind.
  const Path above = enclosed(lip, {lip.front() - aside, lip.front() + up - aside,
                                    lip.back() + up + aside, lip.back() + aside});
  canvas.clipped(above, [&] {
    // Half a turn points the tongue up, since paintTongue() draws downwards.
    paintTongue(canvas, tongueColor, root, {girth, lips.gap() + girth * (0.6 + 1.3 * pose.lick)},
                180 - 12 * pose.tongueX);
  });
  // The tongue has covered part of the lip line, so it is drawn again.
  canvas.stroke(polyline(lip), lipLine, 9 * face.unit);
}

/// Small creases at the corners of a smile, which grow into the curves of full cheeks.
void paintCorners(Canvas& canvas, const Features& face, const Pose& pose, const Lips& lips) {
  // Smile creases vanish once open reaches 0.25; puffed cheeks bring their own curves from 0.45
  // up.
  const double smile = std::clamp(pose.curve, 0.0, 1.0) * std::max(0.0, 1 - 4 * pose.open);
  const double size = std::max(12 * smile, pose.puff < 0.45 ? 0 : 25 * pose.puff) * face.unit;
  if (size < 6 * face.unit) return;
  for (const double side : {-1, 1}) {
    if (side > 0 && face.isSide && face.species == Species::dog) continue;  // behind the snout
    const double away = lips.isOpen() ? 14 * face.unit : 2 * face.unit;
    canvas.placed({.at = lips.upper(side) + Point{side * away, 0}, .xScale = side}, [&] {
      const double bow = size * (pose.puff < 0.45 ? -0.3 : 0.45);
      const auto line = sampled([&](double x) { return Point{bow * x * x, size * x}; });
      const Path crease =
          brushStroke(line, [&](double x) { return (4 + 2.5 * dome(x)) * face.unit; });
      canvas.fill(crease.rotated(-48 * smile * (1 - 0.7 * pose.puff)), lipLine);
    });
  }
}

/// Joins the upper lip to the line under a cat's or dog's nose, wherever the mouth has gone.
void paintPhiltrum(Canvas& canvas, const Features& face, const Lips& lips) {
  const Point from = philtrumTop(face);
  const Point to = lips.upper(lips.cleftX());
  // The control point lies straight below the nose, so the line leaves it vertically and bends
  // only towards a lip that has moved aside.
  canvas.stroke(Path().moveTo(from).quadTo({from.x, std::lerp(from.y, to.y, 0.6)}, to), lipLine,
                7 * face.unit);
}

void paintDrool(Canvas& canvas, const Features& face, const Pose& pose, const Lips& lips) {
  if (pose.drool < 0.25) return;
  const double x = face.isSide ? 0.45 : 0.7;
  const double scale = face.unit * (0.4 + 0.65 * pose.drool);
  paintDrop(canvas, {.at = lips.lower(x) + Point{0, 34 * scale}, .scale = scale, .yScale = 1.25});
}

}  // namespace

void paintMouth(Canvas& canvas, const Features& face, const Pose& pose) {
  const Lips lips(face, pose);
  const Path outline = lips.outline();
  if (hasMuzzle(face)) paintPhiltrum(canvas, face, lips);
  if (face.species == Species::child && pose.pucker > 0.6) {
    canvas.stroke(outline, rgb(0xD9485F).withAlpha(0.55 * pose.pucker), 24 * face.unit);
  }
  canvas.stroke(outline, lipLine, (lips.isOpen() ? 8 : 9.5) * face.unit);
  if (lips.isOpen()) {
    // The fill hides the inner half of the outline's stroke, so it must come after it and before
    // the inside.
    canvas.fill(outline, throat);
    canvas.clipped(outline, [&] { paintInside(canvas, face, pose, lips); });
  }
  if (face.species == Species::crocodile) {
    paintCrocodileTeeth(canvas, face, pose, lips);
    // The fangs cover the upper lip, so its line is drawn again over their roots.
    canvas.stroke(polyline(sampled([&](double x) { return lips.upper(x); })), lipLine,
                  8 * face.unit);
  }
  paintCorners(canvas, face, pose, lips);
  paintHangingTongue(canvas, face, pose, lips);
  paintLick(canvas, face, pose, lips);
  paintDrool(canvas, face, pose, lips);
}

}  // namespace jumblix::content
