#include "content/characters/body/skin.hpp"

#include "characters/skin_colors.hpp"
#include "content/characters/body/trunk.hpp"
#include "content/characters/faces/features.hpp"
#include "content/characters/head_geometry.hpp"

namespace jumblix::content {
namespace {

/// The game darkens a child's neck and chest itself.
Color underChin(const Figure& figure) {
  return hasSkinColor(figure.id) ? figure.skin : shade(figure.skin, 0.1);
}

/// The cat's stripes and the crocodile's scales. They keep clear of the joints.
void paintMarkings(Canvas& canvas, CharID id, const Limb& limb) {
  const Color color = id == CharID::char8 ? rgb(headColors(id).hair).withAlpha(0.75)
                                          : rgb(headColors(id).brow).withAlpha(0.35);
  for (const double step : {-1, 0, 1}) {
    const double y = limb.length * (0.54 + 0.13 * step);
    const double edge = -limb.radiusAt(y);
    if (id == CharID::char8) {
      canvas.fill(capsule({edge - 8, y}, 12, {edge * (0.3 * std::abs(step) - 0.1), y + 5}, 4),
                  color);
    } else if (id == CharID::char4) {
      canvas.stroke(Path("M-13,0 q13,18 26,0").moved({edge * (0.35 * std::abs(step) - 0.05), y}),
                    color, 7);
    }
  }
}

void paintCrocodileTail(Canvas& canvas, Color skin, Color crest, bool side) {
  if (side) {
    for (const auto& [at, angle] :
         {std::pair{Point{-48, -34}, -22.0}, {{-112, -16}, -2.0}, {{-170, -26}, 22.0}}) {
      canvas.fill(polygon({{-30, 14}, {0, -52}, {30, 14}}, 16).rotated(angle).moved(at), crest);
    }
    canvas.shaded(
        "M60,-90 C-30,-40 -130,20 -228,-62 C-244,-72 -252,-60 -246,-44 "
        "C-205,70 -70,84 60,52Z",
        skin, Point{0, 20});
    return;
  }
  // Seen from the front it trails behind a leg and sweeps out below the hand, the tip turned up,
  // so that the arm hanging beside it never hides its shape.
  for (const auto& [at, angle] :
       {std::pair{Point{-62, -36}, -64.0}, {{-148, 22}, -46.0}, {{-212, 112}, -28.0}}) {
    canvas.fill(polygon({{-28, 14}, {0, -44}, {28, 14}}, 14).rotated(angle).moved(at), crest);
  }
  canvas.shaded(
      "M40,-70 C-80,-50 -185,60 -228,175 C-240,205 -262,200 -292,158 "
      "C-284,205 -258,252 -212,258 C-140,262 -60,120 10,20Z",
      skin, Point{10, 18});
}

void paintDogTail(Canvas& canvas, Color fur, Color tip, Color edge) {
  const Path tail(
      "M50,-40 C-40,-20 -100,-50 -134,-160 C-140,-178 -160,-178 -168,-158 "
      "C-200,-40 -100,46 50,34Z");
  canvas.shaded(tail, fur, Point{6, 14}, [&] {
    canvas.stroke(tail, edge, 2 * limbEdge);
    canvas.fill(circle({-160, -170}, 92), tip);
  });
}

void paintCatTail(Canvas& canvas, Color fur, Color stripe) {
  canvas.shadedTogether({8, 10}, [&] {
    canvas.stroke("M40,0 C-70,26 -138,0 -134,-86 C-132,-140 -140,-182 -186,-186", fur, 54);
    canvas.atop([&] {
      canvas.stroke("M-62,-30 l-8,80 M-96,-44 l-66,34 M-96,-98 h-74", stripe, 19);
      canvas.fill(circle({-192, -186}, 50), stripe);
    });
  });
}

}  // namespace

std::optional<Color> furEdge(CharID id) {
  if (speciesOf(id) == Species::dog) return rgb(0x96765F);
  return std::nullopt;
}

Piece limbSkin(const Figure& figure, const Limb& limb) {
  return {limb.reach(), [=](Canvas& canvas) {
            paintLimb(
                canvas, limb, figure.skin,
                [&] { canvas.atop([&] { paintMarkings(canvas, figure.id, limb); }); },
                furEdge(figure.id));
          }};
}

// Every top covers all of it but the neckline. Its own neckline lies inside the neck, so that a
// lowered chin sinks into the collar and not behind a ridge of skin.
Piece torsoSkin(const Figure& figure) {
  const Trunk trunk(
      figure, {.room = -16, .neckline = {-4, 42}, .sleeveless = true, .hemY = shirtHemY - 50});
  return {trunk.reach(), [=](Canvas& canvas) { canvas.fill(trunk.outline(), underChin(figure)); }};
}

Piece neckSkin(const Figure& figure) {
  const Path neck =
      capsule({0, -figure.neckLength - 10}, figure.neckRadius, {0, 10}, figure.neckRadius);
  return {neck.bounds().grown(12), [=](Canvas& canvas) { canvas.fill(neck, underChin(figure)); }};
}

bool hasTail(CharID id) {
  return speciesOf(id) != Species::child;
}

void paintTail(Canvas& canvas, const Figure& figure) {
  const Color markings = rgb(headColors(figure.id).hair);
  const Placement root{.at = {figure.hipEdge(-1), -6}, .xScale = figure.isSide() ? 1 : 0.85};
  canvas.placed(root, [&] {
    switch (figure.id) {
      case CharID::char4: return paintCrocodileTail(canvas, figure.skin, markings, figure.isSide());
      case CharID::char5: return paintDogTail(canvas, figure.skin, markings, *furEdge(figure.id));
      case CharID::char8: return paintCatTail(canvas, figure.skin, markings);
      default: return;
    }
  });
}

}  // namespace jumblix::content
