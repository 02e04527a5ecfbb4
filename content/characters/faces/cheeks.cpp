/*
 * Paints the flushed or sickly cheeks, the wrinkles on a child's nose, and the drops of sweat and
 * tears. For each cheek, paintCheeks finds the place and size, and paintCheek then works about the
 * origin with a colour from cheekColor. The drops have their own entry point because paintFace
 * calls it last, after the eyes and the mouth, so that they lie on top.
 */
#include <algorithm>

#include "content/characters/faces/features.hpp"

namespace jumblix::content {
namespace {

Color cheekColor(const Features& face, const Pose& pose) {
  Color rosy = rgb(0xFF5A6E).withAlpha(0.32 + 0.24 * pose.blush);
  Color sickly = rgb(0x8CC94A);
  if (face.species == Species::crocodile) {  // A veil of red would turn grey on green.
    rosy = rgb(0xFFA08E).withAlpha(0.92 + 0.08 * pose.blush);
    sickly = rgb(0xD6E65C);
  } else if (face.species == Species::cat) {
    rosy = rgb(0xFF8E9A).withAlpha(0.6 + 0.3 * pose.blush);
  }
  const Color flushed = mix(rosy, rgb(0xF93A32).withAlpha(0.92), pose.heat);
  // The flush fades as nausea rises and has a fifth of its alpha left at 0.4, where the sickly
  // colour takes over at 0.34. Raising that threshold beyond 0.5 would make the flush's alpha
  // negative.
  return pose.nausea > 0.4 ? sickly.withAlpha(0.85 * pose.nausea)
                           : flushed.withAlpha(flushed.alpha * (1 - 2 * pose.nausea));
}

/// About the origin. It glows in strokes when hot, and curdles when sick.
void paintCheek(Canvas& canvas, const Features& face, const Pose& pose) {
  // The strongest mood counts, not the sum, so moods that come together don't inflate the cheek
  // further. Heat of 1 alone gives a swell of 0.85 and a size of 1.14.
  const double swell = std::max({pose.puff, 0.85 * pose.heat, 0.75 * pose.nausea});
  const double size = 1 + 0.14 * std::max({pose.blush, pose.heat, pose.nausea});
  const Color color = cheekColor(face, pose);
  canvas.fill(ellipse({}, (35 + 11 * swell) * size, (23 + 16 * swell) * size), color);
  // Sickness goes before heat. The curl waits for 0.7 though the colour turns at 0.4, so at 0.6
  // the cheek is green but still smooth.
  if (pose.nausea > 0.7) {
    canvas.stroke("M-27,2 q9,-17 18,0 t18,0 t18,0", rgb(0x4F8F33), 6);
  } else if (pose.heat > 0.4) {
    canvas.stroke("M-16,-11 l-9,22 M5,-13 l-10,26 M25,-11 l-9,22", rgb(0xFFC2A8), 6);
  } else {
    // A blush up to 0.3 adds no shine; one of 0.8 gives an alpha of 0.25.
    const double shine = 0.5 * std::max(pose.puff, pose.blush - 0.3);
    canvas.fill(ellipse({-13, -9 - 8 * pose.puff}, 9, 5.5), palette::white.withAlpha(shine));
  }
}

void paintNoseWrinkles(Canvas& canvas, const Features& face, const Pose& pose) {
  // The two add up, so 0.25 of each is enough.
  if (face.species != Species::child || pose.scrunch + pose.wink < 0.5) return;
  canvas.placed({.at = toPoint(face.head.nose), .scale = face.unit}, [&] {
    canvas.stroke("M-19,-34 Q0,-44 19,-34 M-13,-52 Q0,-59 13,-52", rgb(0x5A1E30).withAlpha(0.35),
                  6);
  });
}

}  // namespace

void paintCheeks(Canvas& canvas, const Features& face, const Pose& pose) {
  const auto cheek = [&](Point at, double foreshortening) {
    const double swell = std::max({pose.puff, pose.heat, pose.nausea});
    // As the cheek swells it moves towards the mouth, for a child from a tenth of the way to a
    // fifth at a swell of 1.
    const double inwards = face.species == Species::child ? 0.1 + 0.1 * swell : 0.04 + 0.07 * swell;
    const double lift = 7 * face.unit * std::max(pose.curve, 0.0) * pose.open;
    canvas.placed({.at = mix(at, toPoint(face.head.mouth), inwards) - Point{0, lift},
                   .scale = face.unit * (face.species == Species::dog ? 0.78 : 1),
                   .xScale = foreshortening},
                  [&] { paintCheek(canvas, face, pose); });
  };
  const Point near = toPoint(face.head.cheekR);
  const Point far = toPoint(face.head.cheekL);
  cheek(near, 1);
  // When both cheeks share one place, a second translucent veil would double the colour.
  if (far != near) cheek(far, face.isSide ? 0.66 : 1);
  paintNoseWrinkles(canvas, face, pose);
}

void paintDrops(Canvas& canvas, const Features& face, const Pose& pose) {
  if (pose.sweat > 0.3) {
    const Eye& eye = face.eyes[0];
    const Point temple =
        eye.centre + Point{-eye.radius - 24 * face.unit, -eye.radius - 6 * face.unit};
    // Measured from the temple: at 0.7 the drop sits on it, at 0.3 it is 16 units higher, and at 1
    // it has run 12 units down.
    const double run = 40 * face.unit * (pose.sweat - 0.7);
    paintDrop(canvas,
              {.at = temple + Point{0, run}, .scale = face.unit * (0.5 + 0.6 * pose.sweat)});
  }
  if (pose.tears < 0.3) return;
  for (const Eye& eye : face.eyes) {
    // They spurt from the outer corners.
    const double flight = (14 + 50 * (pose.tears - 0.6)) * face.unit;
    // Multiplying by the eye's side mirrors both path and turn. Flight grows from about the eye's
    // rim at 0.3 to 34 units beyond it at 1.
    paintDrop(canvas, {.at = eye.centre + Point{eye.outward * (eye.radius + flight),
                                                0.5 * eye.radius + 0.4 * flight},
                       .rotation = -eye.outward * 62,
                       .scale = 0.85 * face.unit * pose.tears});
  }
}

}  // namespace jumblix::content
