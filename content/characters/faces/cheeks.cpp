#include <algorithm>

#include "content/characters/faces/features.hpp"

namespace jumblix::content {
namespace {

/// A colour that floods the middle of the face and fades out well inside the head.
void paintFlood(Canvas& canvas, const Features& face, Color color) {
  if (color.alpha <= 0) return;
  const HeadGeometry& head = face.head;
  const Point eyes = mix(face.eyes[0].centre, face.eyes[1].centre, 0.5);
  const Point centre{std::lerp(head.centerX, eyes.x, 0.6), std::lerp(eyes.y, head.mouth.y, 0.42)};
  const double radius = (face.isSide ? 0.8 : 0.84) * head.halfWidth;
  canvas.placed({.at = centre, .scale = radius, .yScale = 0.8}, [&] {
    // In flat rings, which pack far smaller than a gradient and are too faint to be seen.
    constexpr int rings = 16;
    const double veil = 1 - std::pow(1 - color.alpha, 1.0 / rings);
    for (int i = 0; i < rings; ++i) {
      canvas.fill(circle({}, 1 - 0.45 * i / rings), color.withAlpha(veil));
    }
  });
}

Color blushColor(const Features& face, const Pose& pose) {
  // A veil of red would turn grey on green skin.
  const bool green = face.species == Species::crocodile;
  const Color rosy = green ? rgb(0xFF9E8E).withAlpha(0.8 + 0.2 * pose.blush)
                           : rgb(0xFF5A6E).withAlpha(0.26 + 0.24 * pose.blush);
  const Color sickly = green ? rgb(0xD9E86A).withAlpha(0.9) : rgb(0x6FAE3C).withAlpha(0.6);
  return mix(mix(rosy, sickly, pose.nausea), rgb(0xF5322E).withAlpha(0.75), pose.heat);
}

}  // namespace

void paintCheeks(Canvas& canvas, const Features& face, const Pose& pose) {
  const bool green = face.species == Species::crocodile;
  paintFlood(canvas, face, rgb(0xFF3226).withAlpha((green ? 0.85 : 0.62) * pose.heat));
  paintFlood(canvas, face, rgb(green ? 0xC5DC4E : 0x86CC4E).withAlpha(0.62 * pose.nausea));

  const Point near = toPoint(face.head.cheekR);
  const Point far = toPoint(face.head.cheekL);
  const auto cheek = [&](Point at, double foreshortening) {
    const Point towardsMouth = (toPoint(face.head.mouth) - at) * (0.1 + 0.12 * pose.puff);
    const double lift = 7 * face.unit * std::max(pose.curve, 0.0) * pose.open;
    const Placement placement{
        .at = at + towardsMouth - Point{0, lift}, .scale = face.unit, .xScale = foreshortening};
    canvas.placed(placement, [&] {
      const double size = 1 + 0.14 * pose.blush;
      canvas.fill(ellipse({}, (35 + 9 * pose.puff) * size, (23 + 17 * pose.puff) * size),
                  blushColor(face, pose));
      const double shine = 0.5 * std::max(pose.puff, pose.blush - 0.3);
      canvas.fill(ellipse({-13, -9 - 8 * pose.puff}, 9, 5.5), palette::white.withAlpha(shine));
    });
  };
  cheek(near, 1);
  if (far != near) cheek(far, face.isSide ? 0.7 : 1);
}

void paintDrops(Canvas& canvas, const Features& face, const Pose& pose) {
  if (pose.sweat > 0.3) {
    const Eye& eye = face.eyes[0];
    const Point temple = eye.centre + Point{-eye.radius - 30 * face.unit, -0.9 * eye.radius};
    const double run = 40 * face.unit * (pose.sweat - 0.7);
    paintDrop(canvas,
              {.at = temple + Point{0, run}, .scale = face.unit * (0.5 + 0.6 * pose.sweat)});
  }
  if (pose.tears < 0.3) return;
  for (const Eye& eye : face.eyes) {
    const double run = (14 + 40 * (pose.tears - 0.6)) * face.unit;
    paintDrop(canvas, {.at = eye.centre + Point{eye.outward * eye.radius, eye.radius + run},
                       .rotation = -eye.outward * 24,
                       .scale = 0.75 * face.unit * pose.tears});
  }
}

}  // namespace jumblix::content
