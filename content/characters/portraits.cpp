// The characters from the waist up, for the dressing room's button and for when one is won.

#include <fmt/core.h>

#include "characters/skin_colors.hpp"
#include "content/characters/body/skin.hpp"
#include "content/characters/clothes/tops.hpp"
#include "content/characters/faces/portrait_face.hpp"
#include "content/characters/heads/heads.hpp"
#include "rig/params/head.hpp"

namespace jumblix::content {
namespace {

struct Portrait {
  int width;
  int height;
  double scale;
  double headTilt;
  double headDrop;  ///< A picture that shows so little body wants a shorter neck.
  double armAngle;
};

constexpr PerCharacter<Portrait> portraits{{
    {274, 448, 0.415, 3, 56, 20},
    {290, 445, 0.42, -4, 46, 8},
    {398, 447, 0.5, 4, -10, 9},
    {329, 448, 0.43, -6, 56, 12},
    {344, 470, 0.43, -4, 70, 22},
    {351, 453, 0.44, 5, 30, 16},
}};

/// The picture ends above the button's white rim, and with corners that stay inside it.
constexpr double rim = 16;
constexpr double cornerRadius = 44;

void paintHead(Canvas& canvas, const Figure& figure) {
  headSkin(figure).draw(canvas);
  paintFriendlyFace(canvas, figure.id, figure.posture);
  if (hairParams(figure.id, figure.posture).hasFront) hairFront(figure).draw(canvas);
}

void paintBust(Canvas& canvas, const Figure& figure, double armAngle) {
  const TopPieces top = topPieces(figure, wardrobeOf(figure.id).tops.front());
  for (const double side : {-1, 1}) {
    canvas.placed({.at = figure.shoulders[side < 0 ? 0 : 1], .rotation = -side * armAngle}, [&] {
      limbSkin(figure, figure.upperArm).draw(canvas);
      if (top.upperSleeve) top.upperSleeve->draw(canvas);
      canvas.placed({.at = {0, figure.upperArm.length}},
                    [&] { limbSkin(figure, figure.forearm).draw(canvas); });
    });
  }
  Figure shadedSkin = figure;
  if (hasSkinColor(figure.id)) shadedSkin.skin = shade(figure.skin, 0.12);
  canvas.placed({.at = {0, figure.neckY}}, [&] { neckSkin(shadedSkin).draw(canvas); });
  torsoSkin(shadedSkin).draw(canvas);
  top.shirt.draw(canvas);
}

void paintPortrait(Canvas& canvas, const Figure& figure, const Portrait& portrait) {
  const Placement onNeck{.at = {0, figure.neckY - figure.neckLength + portrait.headDrop},
                         .rotation = portrait.headTilt};
  const Piece head{{-450, -1400, 900, 1050}, [&](Canvas& target) {
                     target.placed(onNeck, [&] { paintHead(target, figure); });
                   }};
  const Cutout extent = cutOut(head, portrait.scale);
  const Point waist{portrait.width / 2.0, extent.image.height() / 2.0 - extent.centre.y};
  const Box frame{0, -100, double(portrait.width), portrait.height + 100 - rim};
  canvas.clipped(rectangle(frame, cornerRadius), [&] {
    canvas.placed({.at = waist, .scale = portrait.scale}, [&] {
      if (hairParams(figure.id, figure.posture).hasBack) {
        canvas.placed(onNeck, [&] { hairBack(figure).draw(canvas); });
      }
      paintBust(canvas, figure, portrait.armAngle);
      head.draw(canvas);
    });
  });
}

Picture portraitOf(CharID id, std::optional<Rgb255> skin) {
  const Portrait& portrait = portraits[charIndex(id)];
  Figure figure = measure(id, Posture::front, SizeClass::small);
  if (skin) figure.skin = {(*skin)[0] / 255.0, (*skin)[1] / 255.0, (*skin)[2] / 255.0};
  return {portrait.width, portrait.height,
          [=](Canvas& canvas) { paintPortrait(canvas, figure, portrait); }};
}

const Recipe recipe([](Book& book) {
  for (const CharID id : allCharIDs) {
    const std::string stem = fmt::format("navigation/myImages/navSceneSelect/char{}", charNum(id));
    if (!hasSkinColor(id)) {
      addPicture(book, stem + ".png", portraitOf(id, std::nullopt));
      continue;
    }
    for (int index = 1; const Rgb255& skin : skinColors255) {
      addPicture(book, fmt::format("{}_{}.png", stem, index++), portraitOf(id, skin));
    }
  }
});

}  // namespace
}  // namespace jumblix::content
