// The characters from the waist up, for the dressing room's button and for when one is won, and
// their heads and shoulders for that room's menu.

#include <map>

#include <fmt/core.h>

#include "characters/skin_colors.hpp"
#include "content/characters/body/skin.hpp"
#include "content/characters/clothes/tops.hpp"
#include "content/characters/faces/portrait_face.hpp"
#include "content/characters/heads/heads.hpp"
#include "content/picture/sheet.hpp"
#include "rig/params/head.hpp"

namespace jumblix::content {
namespace {

// The layout of one picture. The sizes, rim and corner radius are in pixels of the picture, while
// headDrop is in the figure's units and so is multiplied by scale.
struct Portrait {
  int width;
  int height;
  double scale;
  double headTilt;
  double headDrop;  ///< A picture that shows so little body wants a shorter neck.
  double armAngle;
  double rim = 16;           ///< The picture ends above the button's white rim,
  double cornerRadius = 44;  ///< and with corners that stay inside it.
};

// The rows are looked up by charIndex, so their order must follow it. They leave out the last two
// fields and get the rim of 16 and the corners of 44.
constexpr PerCharacter<Portrait> portraits{{
    {274, 448, 0.415, 3, 56, 20},
    {290, 445, 0.42, -4, 46, 8},
    {398, 447, 0.5, 4, -10, 9},
    {329, 448, 0.43, -6, 56, 12},
    {344, 470, 0.43, -4, 70, 22},
    {351, 453, 0.44, 5, 30, 16},
}};

// The closing zeros turn off the rim and the round corners, so these fill their frame down to the
// bottom edge.
constexpr PerCharacter<Portrait> menuIcons{{
    {260, 290, 0.33, 3, 40, 10, 0, 0},
    {260, 290, 0.33, -4, 30, 8, 0, 0},
    {260, 290, 0.35, 4, -10, 6, 0, 0},
    {260, 290, 0.33, -6, 40, 8, 0, 0},
    {260, 290, 0.31, -4, 50, 10, 0, 0},
    {260, 290, 0.32, 5, 20, 8, 0, 0},
}};

void paintHead(Canvas& canvas, const Figure& figure) {
  // The face goes between skin and front hair, so that a fringe falls over the brow.
  headSkin(figure).draw(canvas);
  paintFriendlyFace(canvas, figure.id, figure.posture);
  if (hairParams(figure.id, figure.posture).hasFront) hairFront(figure).draw(canvas);
}

void paintBust(Canvas& canvas, const Figure& figure, double armAngle) {
  const TopPieces top = topPieces(figure, wardrobeOf(figure.id).tops.front());
  // The arms come first, so that the torso and the shirt cover their upper ends. The sign of the
  // rotation follows the side, which makes the two arms mirror each other.
  for (const double side : {-1, 1}) {
    canvas.placed({.at = figure.shoulders[side < 0 ? 0 : 1], .rotation = -side * armAngle}, [&] {
      limbSkin(figure, figure.upperArm).draw(canvas);
      if (top.upperSleeve) top.upperSleeve->draw(canvas);
      // Placed within the upper arm's frame, at its far end, so the forearm turns with it and the
      // arm stays straight.
      canvas.placed({.at = {0, figure.upperArm.length}},
                    [&] { limbSkin(figure, figure.forearm).draw(canvas); });
    });
  }
  // Neck and torso are a little darker than the face, which sets the head off from them. It is
  // done on a copy because the arms and the head use the plain colour.
  Figure shadedSkin = figure;
  if (hasSkinColor(figure.id)) shadedSkin.skin = shade(figure.skin, 0.12);
  canvas.placed({.at = {0, figure.neckY}}, [&] { neckSkin(shadedSkin).draw(canvas); });
  torsoSkin(shadedSkin).draw(canvas);
  top.shirt.draw(canvas);
}

void paintPortrait(Canvas& canvas, const Figure& figure, const Portrait& portrait) {
  // A larger headDrop lowers the head towards the shoulders; a negative one lifts it.
  const Placement onNeck{.at = {0, figure.neckY - figure.neckLength + portrait.headDrop},
                         .rotation = portrait.headTilt};
  const Piece head{{-450, -1400, 900, 1050}, [&](Canvas& target) {
                     target.placed(onNeck, [&] { paintHead(target, figure); });
                   }};
  // Only the size and centre of this cutout are used, to find how high the tilted head and its
  // hair reach; the head is drawn afresh below.
  const Cutout extent = cutOut(head, portrait.scale);
  // Puts the top of that cutout at row 0. With a height of 200 and a centre at -400, the waist
  // lands at 100 + 400 = 500, and the cutout's top, 500 above it, at 0.
  const Point waist{portrait.width / 2.0, extent.image.height() / 2.0 - extent.centre.y};
  // The frame starts 100 above the picture, so its upper round corners fall outside and only the
  // lower ones show. A height of 448 with a rim of 16 ends at 432.
  const Box frame{0, -100, double(portrait.width), portrait.height + 100 - portrait.rim};
  canvas.clipped(rectangle(frame, portrait.cornerRadius), [&] {
    canvas.placed({.at = waist, .scale = portrait.scale}, [&] {
      // Back hair has to come before the bust to hang behind the shoulders. It needs onNeck here,
      // whereas the head piece applies that itself.
      if (hairParams(figure.id, figure.posture).hasBack) {
        canvas.placed(onNeck, [&] { hairBack(figure).draw(canvas); });
      }
      paintBust(canvas, figure, portrait.armAngle);
      head.draw(canvas);
    });
  });
}

/// "char4" for an animal, and "char7_1" to "char7_4" for a child's skin colours.
std::map<std::string, Picture> picturesOf(const PerCharacter<Portrait>& layouts) {
  std::map<std::string, Picture> pictures;
  for (const CharID id : allCharIDs) {
    const Portrait& portrait = layouts[charIndex(id)];
    Figure figure = measure(id, Posture::front, SizeClass::small);
    const auto add = [&](const std::string& suffix) {
      pictures[fmt::format("char{}{}", charNum(id), suffix)] = {
          portrait.width, portrait.height,
          [=](Canvas& canvas) { paintPortrait(canvas, figure, portrait); }};
    };
    if (!hasSkinColor(id)) {
      add("");
      continue;
    }
    for (int index = 1; const Rgb255& skin : skinColors255) {
      figure.skin = {skin[0] / 255.0, skin[1] / 255.0, skin[2] / 255.0};
      add(fmt::format("_{}", index++));
    }
  }
  return pictures;
}

const Recipe recipe([](Book& book) {
  for (const auto& [name, picture] : picturesOf(portraits)) {
    addPicture(book, "navigation/myImages/navSceneSelect/" + name + ".png", picture);
  }
  addSheet(book, "dressing/dressing_chars.png", [] {
    Sheet sheet;
    // The map is sorted by name, so the frames are in that order as well.
    for (const auto& [name, picture] : picturesOf(menuIcons))
      sheet.frames.push_back({name, picture});
    return sheet;
  });
});

}  // namespace
}  // namespace jumblix::content
