/*
 * Paints the brows and eyes of a face. For each eye, paintEyes draws the brow first and then a
 * heart, a shut eye or an open one; lidsOf turns the pose into the lid curves that decide between
 * the last two. An open eye receives its iris as a callback, which it clips to the white.
 * paintIris also draws the loose iris picture, so a change to it shows in both.
 */
#include <algorithm>

#include "content/characters/faces/features.hpp"

// An eye is drawn about its centre, one radius to the unit, with x running away from the nose.

namespace jumblix::content {
namespace {

constexpr Color lashColor = rgb(0x35222C);
// From this much of the upper lid on, the eye is drawn as a line, not as an area between lids.
constexpr double shutFrom = 0.8;

/// How one eye stands in a pose.
struct Lids {
  double restingHeight = 0;
  // 0 at rest and 1 when shut; below 0 the eye opens wider than at rest.
  double upper = 0;
  double lower = 0;
  // Above 0 the lid's outer end rises and its inner end sinks.
  double tilt = 0;
  double scrunch = 0;

  double top(double x) const {
    // A shut lid passes the middle and ends 0.4 below it. From a resting height of 0.78, an upper
    // of 0.5 leaves 0.19, and -1 gives 1.2.
    const double height = restingHeight - (upper < 0 ? 0.42 : restingHeight + 0.4) * upper;
    return dome(x) * (-height - 0.42 * tilt * x);
  }
  double bottom(double x) const {
    // The limit keeps the lower lid from crossing the upper one, which would turn the outline
    // inside out. In the middle it lies at 0.9, or at 0.05 when fully raised, and the dome brings
    // both lids together at the corners.
    return std::max(top(x), dome(x) * (0.9 - 0.85 * lower * std::sqrt(dome(x))));
  }
};

Lids lidsOf(const Eye& eye, const Pose& pose, Irises irises) {
  // The loose irises and their white discs lie above the lids, so those have to keep clear.
  const double height = std::max(0.78, (eye.hiderRadius - eye.hiderOffset.y) / eye.radius);
  // Only widening is let through: a lid of -0.5 stays, while 0.3 becomes 0.
  if (irises != Irises::own) return {.restingHeight = height, .upper = std::min(pose.lid, 0.0)};
  // Only the eye on the viewer's right winks. A full wink shuts it whatever the lid says, and also
  // scrunches it.
  const double wink = eye.outward > 0 ? pose.wink : 0;
  return {.restingHeight = height,
          .upper = std::lerp(pose.lid, 1.0, wink),
          .lower = pose.squint + 0.5 * pose.joy,
          .tilt = pose.lidTilt,
          .scrunch = std::max(pose.scrunch, wink)};
}

/// In eye radii. Small eyes need bolder lines to be read as easily.
double lineWeight(const Features& face, const Eye& eye) {
  // With a unit of 1, a radius of 50 gives 0.2 and one of 25 gives 0.3.
  return (0.1 * eye.radius + 5 * face.unit) / eye.radius;
}

void paintLashes(Canvas& canvas, const Profile& lid, double angle, double weight) {
  for (const auto& [x, turn, size] : {std::tuple{0.95, 0.0, 0.34}, {0.76, -22.0, 0.32}}) {
    const Point root{x, lid(x)};
    // The second lash turns further from the horizontal on either side: -30 is joined by -52, and
    // 28 by 50.
    const double direction = angle < 0 ? angle + turn : angle - turn;
    canvas.fill(capsule(root, weight * 0.5, root + polar(size, direction), weight * 0.2),
                lashColor);
  }
}

void paintShutEye(Canvas& canvas, const Features& face, const Pose& pose, const Lids& lids,
                  double weight) {
  // A scrunched eye is an angle with its tip towards the nose, and gets no lashes.
  if (lids.scrunch > 0.5) {
    canvas.stroke("M.8,-.52 Q0,-.3 -.72,.12 Q0,.14 .8,.56", lashColor, weight * 1.25);
    return;
  }
  const bool arched = pose.joy > 0.5;
  const Profile lid = [&](double x) {
    // Nearly 0 at the ends and 0.63 in the middle. A joyful lid thus peaks at about -0.44, above
    // the centre, and a sleeping one sags to about 0.48.
    const double bulge = std::cos(radians(68 * x)) - 0.37;
    return arched ? 0.25 - 1.1 * bulge : 0.1 + 0.6 * bulge - 0.36 * lids.tilt * x;
  };
  const auto line = sampled([&](double x) { return Point{0.95 * x, lid(x)}; });
  canvas.fill(brushStroke(line, [&](double x) { return weight * (0.8 + 0.55 * dome(x)); }),
              lashColor);
  if (face.hasLashes) paintLashes(canvas, lid, arched ? -12 : 28, weight);
}

void paintHeart(Canvas& canvas, const Features& face, const Eye& eye, const Pose& pose) {
  const double size = (0.9 * eye.radius + 17 * face.unit) * pose.hearts;
  const Point at = eye.centre + Point{eye.outward * 6 * face.unit, 0};
  canvas.placed({.at = at, .rotation = 9 * eye.outward, .scale = size}, [&] {
    const Path heart =
        "M0,-.42 C.26,-1 1,-.82 1,-.2 C1,.3 .36,.66 0,.96 C-.36,.66 -1,.3 -1,-.2 "
        "C-1,-.82 -.26,-1 0,-.42Z";
    // The heart covers the inner half of this stroke, which leaves a white rim.
    canvas.stroke(heart, palette::white, 0.2);
    canvas.shaded(heart, rgb(0xF72F58), Point{0.12, 0.1});
    canvas.stroke("M-.68,-.22 Q-.66,-.48 -.42,-.48", palette::white.withAlpha(0.8), 0.16);
  });
}

/// In the head's own directions, since the light does not change sides with the eye.
void paintOwnIris(Canvas& canvas, const Eye& eye, const Pose& pose, Irises irises) {
  const double largest = 0.78 * eye.radius;
  // Dilation leads up to 0.78 of the eye's radius, and at -1 the iris shrinks to 0.6 of its size.
  double radius = pose.dilate > 0 ? std::lerp(eye.irisRadius, largest, pose.dilate)
                                  : eye.irisRadius * (1 + 0.4 * pose.dilate);
  Point at = Point{pose.gazeX, pose.gazeY} * eye.irisRange;
  if (irises == Irises::either) {
    // The iris has to stay 1.5 units inside the disc of the loose one, so dilation and gaze are
    // dropped here.
    radius = std::min(eye.irisRadius, eye.hiderRadius - 1.5);
    const double slack = eye.hiderRadius - 1.5 - radius;
    const double offset = length(eye.hiderOffset);
    // Moves towards the disc's centre only as far as needed. With a disc of 24 and an iris of 20
    // the slack is 2.5, so an offset of 5 is halved. Slack is at least 0, so an offset of 0 is not
    // divided by.
    at = offset > slack ? eye.hiderOffset * (1 - slack / offset) : Point{};
  }
  canvas.placed({.at = at, .scale = radius}, [&] {
    paintIris(canvas);
    if (pose.dilate > 0.5) canvas.fill(circle({0.36, 0.3}, 0.15), palette::white);
  });
}

void paintOpenEye(Canvas& canvas, const Features& face, const Lids& lids, double weight,
                  const Canvas::Drawing& iris) {
  const auto top = sampled([&](double x) { return Point{x, lids.top(x)}; });
  const auto bottom = sampled([&](double x) { return Point{x, lids.bottom(x)}; });
  // The crease stays put while the lid sinks, so more of the lid shows. Both terms agree at a lid
  // height of 0.78; a wider eye pushes the crease up.
  const double fold = std::max(0.9 + weight, 0.12 + weight - lids.top(0));
  const auto crease = sampled([&](double x) { return Point{1.06 * x, -fold * dome(x)}; });
  canvas.fill(enclosed(crease, top), rgb(0x5A1E30).withAlpha(0.2));

  const Path white = enclosed(top, bottom);
  const bool paleFur = face.species == Species::dog;
  // Stroked before the white is filled, so that only the outer half of the outline remains.
  canvas.stroke(white, lashColor.withAlpha(paleFur ? 0.6 : 0.22), weight * 0.55);
  canvas.fill(white, palette::white);
  canvas.clipped(white, iris);

  const auto lash = sampled([&](double x) {
    // The stroke is 1.25 weights thick in the middle. Raised by 0.56, it still overlaps the white
    // by 0.065 weights, so no gap opens under it.
    return Point{x * (1 + 0.15 * weight), lids.top(x) - 0.56 * weight * dome(x)};
  });
  canvas.fill(
      brushStroke(lash, [&](double x) { return weight * (0.45 + 0.12 * x + 0.8 * dome(x)); }),
      lashColor);
  if (face.hasLashes) {
    // The lashes sink with the lid from -30 to 4 degrees, which they reach with the lid halfway
    // down.
    const double droop = 34 * std::clamp(lids.upper * 2, 0.0, 1.0);
    paintLashes(
        canvas, [&](double x) { return lids.top(x) - 0.4 * weight * dome(x); }, -30 + droop,
        weight);
  }
}

void paintBrow(Canvas& canvas, const Features& face, const Eye& eye, const Pose& pose) {
  // Skew moves the brows in opposite directions: at 1, the left one rises by 0.7 and the right one
  // sinks by as much.
  const double lift = pose.browLift - eye.outward * pose.browSkew * 0.7;
  const double halfWidth = 0.74 * eye.radius + 4 * face.unit;
  const double height = 1.05 * eye.radius + (33 + 13 * lift) * face.unit;
  // From the side, the far brow would leave the head if it lay outwards too.
  const double outwards = (face.isSide && eye.outward > 0 ? -3 : 7) * face.unit;
  const double tilt = pose.browTilt * 0.42;
  // A worried brow sags in the middle, where a calm one arches.
  const double arch = 0.26 + 0.08 * lift - (pose.browTilt < 0 ? -0.36 : 0.2) * pose.browTilt;
  const auto line = sampled([&](double x) {
    // The arch factor is 0.26 when calm, 0.06 at a brow tilt of 1 and -0.1 at -1, where the curve
    // turns over. A positive tilt raises the outer end.
    const double y = -height + halfWidth * (arch * (x * x - 0.4) - tilt * x + 0.12 * x);
    return eye.centre + Point{eye.outward * (x * halfWidth + outwards), y};
  });
  const double weight = (face.hasLashes ? 12.5 : 15) * face.unit;
  canvas.fill(
      brushStroke(line, [&](double x) { return weight * (0.72 - 0.2 * x + 0.3 * dome(x)); }),
      face.brow);
}

}  // namespace

void paintIris(Canvas& canvas) {
  canvas.fill(circle({}, 0.96), palette::ink);
  canvas.fill("M-.72,.16 C-.52,.84 .52,.84 .72,.16 C.44,.56 -.44,.56 -.72,.16Z", rgb(0x7A4E3C));
  // The highlight is the one part that isn't symmetrical, which is why a mirrored eye must not
  // mirror its iris.
  canvas.fill(circle({-0.3, -0.36}, 0.3), palette::white);
}

void paintEyes(Canvas& canvas, const Features& face, const Pose& pose, Irises irises) {
  for (const Eye& eye : face.eyes) {
    paintBrow(canvas, face, eye, pose);
    if (pose.hearts > 0.4) {
      paintHeart(canvas, face, eye, pose);
      continue;
    }
    const Lids lids = lidsOf(eye, pose, irises);
    const double weight = lineWeight(face, eye);
    const auto iris = [&] {
      if (irises == Irises::loose) return;
      // Undoes the eye's own scale and mirroring, so that the iris is drawn in head units: with a
      // radius of 30 on the left, -30 times -1/30 is 1.
      canvas.placed({.scale = 1 / eye.radius, .xScale = eye.outward},
                    [&] { paintOwnIris(canvas, eye, pose, irises); });
    };
    canvas.placed({.at = eye.centre, .scale = eye.radius, .xScale = eye.outward}, [&] {
      if (lids.upper >= shutFrom) return paintShutEye(canvas, face, pose, lids, weight);
      paintOpenEye(canvas, face, lids, weight, iris);
    });
  }
}

}  // namespace jumblix::content
