/*
 * Draws a character's bare skin and hair into sheets and records how each frame is placed. For
 * skin, each body piece is cut at its own density and added as one frame, which a left and a right
 * part may share; the sheet is written after the last of them. For hair, the parameters choose how
 * it is cut, and its offsets are measured from the face's anchor.
 */
#include <fmt/core.h>

#include "content/characters/appearance/appearance.hpp"
#include "content/characters/body/hands.hpp"
#include "content/characters/body/skin.hpp"
#include "content/characters/heads/heads.hpp"
#include "rig/params/head.hpp"

namespace jumblix::content {
namespace {

struct SheetSize {
  int width;
  int height;
};

constexpr SheetSize tiny{512, 512};
constexpr SheetSize narrow{512, 1024};
constexpr SheetSize low{1024, 512};
constexpr SheetSize square{1024, 1024};
constexpr SheetSize column{512, 2048};
constexpr SheetSize tall{1024, 2048};

constexpr PerCharacter<PerSize<SheetSize>> frontSkinSheets{{{square, column, tall},
                                                            {square, square, tall},
                                                            {tall, tall, tall},
                                                            {tall, tall, tall},
                                                            {square, tall, square},
                                                            {square, tall, tall}}};

SheetSize skinSheetSize(const Figure& figure) {
  if (!figure.isSide()) return frontSkinSheets[charIndex(figure.id)][sizeIndex(figure.size)];
  return figure.id == CharID::char4 && figure.size != SizeClass::small ? square : narrow;
}

SheetSize headSheetSize(CharID id, Posture posture) {
  if (posture == Posture::side) return id == CharID::char7 ? tiny : narrow;
  return id == CharID::char1 ? tall : id == CharID::char2 ? low : square;
}

// Clothes hide nearly all of the torso, and only the kitchen, which shows no legs, comes close.
constexpr double torsoDensity = 0.5;
constexpr double frontLegDensity = 0.625;

/// The rig puts the face skin on its anchor whatever the data says, so it is hung by that point.
Json faceAnchorOf(const Cutout& head, const Figure& figure) {
  // Anchors are fractions of the picture, with 0.5 at its middle: a point 20 to the right of the
  // centre of a head 200 wide gives 0.6. The head has to be cut at density 1 for this, so that
  // units and pixels agree.
  const Point fromCentre = toPoint(faceAnchor(figure.id, figure.posture)) - head.centre;
  return {{"anchorX", 0.5 + fromCentre.x / head.image.width()},
          {"anchorY", 0.5 + fromCentre.y / head.image.height()}};
}

/// A window about the neck's joint that reaches just above the back of a collar.
Json neckPatchOf(const Figure& figure, const Json& neck) {
  // The patch is anchored by its middle, so its height is twice the reach above the joint: 40.3
  // above gives 81 in all, rounded up.
  const double above = (figure.neckY - figure.collarY + 30) * sideCharRatio;
  return {{"dx", neck["x"]}, {"dy", neck["y"]}, {"height", std::ceil(2 * above)}, {"anchorY", 0.5}};
}

}  // namespace

SheetArt writeSkin(Output& output, const Figure& figure) {
  const std::string_view posture = postureWord(figure.posture);
  const std::string_view letter = sizeLetter(figure.size);
  const std::string name = fmt::format("s_{}_skin_{}_{}", charName(figure.id), posture, letter);
  const auto [width, height] = skinSheetSize(figure);
  SheetWriter sheet(name,
                    fmt::format("{}{}/skin/{}/{}.png", charFolder(figure.id), posture,
                                sizeInWord(figure.size), name),
                    width, height);
  SheetArt art;

  // One frame serves all the parts given, each with its own fitting.
  using Parts = std::vector<std::pair<std::string, Fitting>>;
  const auto add = [&](const std::string& frame, const Piece& piece, double density, Parts parts) {
    // The view's ratio stays in the stored pixels, and only the density is undone by the data. A
    // leg that is 160 long at the view's ratio is stored as 100 pixels at density 0.625 and drawn
    // at a scale of 1.6.
    const Cutout cutout = cutOut(piece, charRatio(figure.posture) * density);
    const Json data = sheet.add(fmt::format("{}_{}", letter, frame), cutout);
    for (auto& [part, fitting] : parts) {
      // Replaces whatever density the caller's fitting had, so that the scale in the data matches
      // the cut.
      fitting.density = density;
      (art.parts[part] = data).update(placementOf(cutout, fitting));
    }
  };
  const auto addPair = [&](const std::string& frame, const Piece& piece, double density,
                           const Fitting& right = {}, const Fitting& left = {}) {
    add(frame, piece, density, {{frame + "_right", right}, {frame + "_left", left}});
  };

  const Cutout head = cutOut(headSkin(figure), 1);
  (art.parts["faceSkin"] = sheet.add(fmt::format("{}_face", letter), head))
      .update(faceAnchorOf(head, figure));
  const double legDensity = figure.isSide() ? 1 : frontLegDensity;
  add("torso", torsoSkin(figure), torsoDensity, {{"torso", {}}});
  add("neck", neckSkin(figure), 1, {{"neck", {}}});
  addPair("arm_top", limbSkin(figure, figure.upperArm), 1);
  addPair("arm_bot", limbSkin(figure, figure.forearm), 1);
  // The hand is drawn with its thumb to the right, which suits the right hand as seen from the
  // front. The left one is mirrored there, while in profile both use the frame as it is.
  addPair("hand", handSkin(figure), 1, {}, {.flip = !figure.isSide()});
  addPair("leg_top", limbSkin(figure, figure.thigh), legDensity, thighFitting(figure, 1),
          thighFitting(figure, 2));
  addPair("leg_bot", limbSkin(figure, figure.shin), legDensity);
  if (getBodyPartsPos(figure.id, figure.posture).needsNeckPatch) {
    // The neck is copied first because ordered_json keeps its members in a vector: adding the new
    // key can move them and leave a reference dangling. The patch takes its place from the neck's
    // x and y, so the neck has to be added before this.
    art.parts["neckPatch"] = neckPatchOf(figure, Json(art.parts["neck"]));
  }
  art.sheets.push_back(sheet.write(output));
  return art;
}

SheetArt writeHair(Output& output, CharID id, Posture posture) {
  const HairParams hair = hairParams(id, posture);
  SheetArt art;
  // Without front hair the result has no sheets and no parts, and nothing is written.
  if (!hair.hasFront) return art;
  const std::string name = fmt::format("s_{}_head_{}", charName(id), postureWord(posture));
  const auto [width, height] = headSheetSize(id, posture);
  SheetWriter sheet(name,
                    fmt::format("{}{}/skin/{}.png", charFolder(id), postureWord(posture), name),
                    width, height);

  const auto add = [&](const std::string& frame, const Cutout& cutout) {
    const Point offset = cutout.centre - toPoint(faceAnchor(id, posture));
    (art.parts[frame] = sheet.add(frame, cutout)).update({{"dx", offset.x}, {"dy", offset.y}});
  };
  const Figure small = measure(id, posture, SizeClass::small);
  if (hair.hasBack) {
    // Both layers get one centre, so that they stay together at half size too.
    const Point centre = toPoint(faceAnchor(id, posture));
    add("hair_back", cutOutAround(hairBack(small), centre));
    add("hair_front", cutOutAround(hairFront(small), centre));
  } else if (hair.frontBySize) {
    // Only here does the hair follow the body's size, with the size's letter opening each key. In
    // the other cases the small figure's hair serves all sizes under one key.
    for (const SizeClass size : allSizeClasses) {
      add(fmt::format("{}_hair_front", sizeLetter(size)),
          cutOut(hairFront(measure(id, posture, size)), 1));
    }
  } else if (const auto centre = hair.frontAt[sizeIndex(SizeClass::medium)]) {
    add("hair_front", cutOutAround(hairFront(small), toPoint(*centre)));
  } else {
    add("hair_front", cutOut(hairFront(small), 1));
  }
  art.sheets.push_back(sheet.write(output, hair.hasBack));
  return art;
}

}  // namespace jumblix::content
