/*
 * Draws garments and writes them as loose picture files for wearing, and as one sheet of locker
 * pictures for a character. A garment's parts pass one by one through a writer that cuts, stores
 * and places them, and its entry is read once all are in. Tops and pants are numbered from 1 in
 * wardrobe order, and the locker lists follow that same order, so both have to walk the wardrobe
 * alike to stay in step.
 */
#include <algorithm>

#include <fmt/core.h>

#include "content/characters/appearance/appearance.hpp"
#include "content/characters/body/skin.hpp"
#include "content/characters/clothes/closet.hpp"
#include "content/characters/clothes/pants.hpp"
#include "content/characters/clothes/shoes.hpp"
#include "content/characters/clothes/tops.hpp"

namespace jumblix::content {
namespace {

/// Twelve garments at full size do not fit the square closet sheets.
constexpr double squareClosetDensity = 0.875;

// What a slot of the locker has room for.
constexpr Point topSlot{400, 290};
constexpr Point pantsSlot{400, 310};
/// The locker hangs a hoodie's picture from the very top of the hook.
constexpr double hookLength = 36;

/// Writes the pictures of one garment. Parts that come out alike share a file.
class GarmentWriter {
public:
  GarmentWriter(Output& output, const Figure& figure, ClothesArea area, int clothId)
      : output_(output),
        clothId_(clothId),
        scale_(charRatio(figure.posture)),
        folder_(fmt::format("{}{}/clothes/{}/{}/", charFolder(figure.id),
                            postureWord(figure.posture), sizeInWord(figure.size), areaWord(area))) {
  }

  /// `flags` are set in the part's data.
  void add(const std::string& part, const std::optional<Piece>& piece, const Fitting& fitting = {},
           const std::vector<std::string>& flags = {}) {
    // A garment without this piece gets no key for the part at all.
    if (!piece) return;
    const Cutout cutout = cutOut(*piece, scale_);
    Json& data = parts_[part] = {{"id", fileOf(part, cutout.image)},
                                 {"w", cutout.image.width()},
                                 {"h", cutout.image.height()}};
    data.update(placementOf(cutout, fitting));
    for (const std::string& flag : flags) data[flag] = true;
  }

  Json entry() const { return {{"id", clothId_}, {"char", parts_}}; }

private:
  struct File {
    std::string id;
    Image image;
  };

  // The first part to show an image names its file: for garment 3, top_right writes
  // 3_top_right.png, and an equal top_left gets the same id and writes nothing. The list lives as
  // long as the writer, which serves one garment, so garments do not share files with each other.
  std::string fileOf(const std::string& part, const Image& image) {
    const auto same = std::ranges::find(files_, image, &File::image);
    if (same != files_.end()) return same->id;
    files_.push_back({fmt::format("{}_{}", clothId_, part), image});
    writeImage(output_, folder_ + files_.back().id + ".png", image);
    return files_.back().id;
  }

  Output& output_;
  int clothId_;
  double scale_;
  std::string folder_;
  std::vector<File> files_;
  Json parts_;
};

Json writeTop(GarmentWriter garment, const TopPieces& pieces) {
  // Tops hang over the pants, so they belong to the front layer.
  garment.add("shirt", pieces.shirt, {}, {"isFront"});
  garment.add("shirt2", pieces.undershirt, {}, {"isFront"});
  garment.add("shirt2", pieces.backCollar, {}, {"isFront", "needsNeckPatch"});
  garment.add("neck_prop_back", pieces.hood);
  for (const std::string side : {"right", "left"}) {
    garment.add("top_" + side, pieces.upperSleeve);
    garment.add("bot_" + side, pieces.lowerSleeve);
    garment.add("bot_" + side + "_detail", pieces.wristband);
  }
  return garment.entry();
}

Json writePants(GarmentWriter garment, const Figure& figure, const PantsPieces& pieces) {
  garment.add("pelvis", pieces.pelvis);
  // The game hangs it behind the body and the arms, which the pants cover.
  if (hasTail(figure.id)) {
    // The drawing holds the figure by reference, which is enough because the piece is cut out
    // before add returns.
    garment.add("tail", Piece{{-500, -280, 860, 660},
                              [&figure](Canvas& canvas) { paintTail(canvas, figure); }});
  }
  std::vector<std::string> shinFlags;
  if (pieces.coverShoes) shinFlags.emplace_back("frontOfShoe");
  for (const int limb : {1, 2}) {
    const std::string side = limb == 1 ? "right" : "left";
    // Limbs count from 1, the legs from 0. The bare thigh in the skin sheet gets its place from
    // the same fitting, so the cloth moves with it.
    garment.add("top_" + side, pieces.legs[limb - 1].thigh, thighFitting(figure, limb));
    garment.add("bot_" + side, pieces.legs[limb - 1].shin, {}, shinFlags);
  }
  return garment.entry();
}

}  // namespace

Json writeClothes(Output& output, const Figure& figure) {
  const Wardrobe& wardrobe = wardrobeOf(figure.id);
  Json areas;
  for (int id = 1; const Top& top : wardrobe.tops) {
    areas["tops"].push_back(
        writeTop({output, figure, ClothesArea::tops, id++}, topPieces(figure, top)));
  }
  for (int id = 1; const Pants& pants : wardrobe.pants) {
    areas["pants"].push_back(
        writePants({output, figure, ClothesArea::pants, id++}, figure, pantsPieces(figure, pants)));
  }
  return areas;
}

Json writeShoes(Output& output, CharID id, Posture posture) {
  // The small size only settles the folder and takes no part in the drawing: the shoe depends on
  // the posture and the wardrobe alone.
  GarmentWriter garment(output, measure(id, posture, SizeClass::small), ClothesArea::shoes, 1);
  const Piece piece = shoe(posture, wardrobeOf(id).shoes);
  // Both shoes are cut from one piece, so the left finds the right's image and reuses its file.
  // The mirroring in front is left to the flip key and needs no second picture.
  garment.add("shoe_right", piece, {.flip = posture == Posture::front}, {"os"});
  garment.add("shoe_left", piece, {}, {"os"});
  return Json::array({garment.entry()});
}

SheetArt writeCloset(Output& output, CharID id) {
  const bool isTall = id == CharID::char2 || id == CharID::char4;
  SheetWriter sheet("s_" + charName(id) + "_closet1", charFolder(id) + "closet/closet1.png", 1024,
                    isTall ? 2048 : 1024);
  const double density = isTall ? 1 : squareClosetDensity;
  SheetArt art;
  const auto add = [&](const char* area, const char* word, const Piece& piece, Point slot,
                       double headroom = 0) -> Json& {
    // A list that does not exist yet is null and has a size of 0, so the first frame is numbered
    // 1. The push_back below turns it into an array.
    Json& list = art.parts[area];
    const std::string frame = fmt::format("{}_{}{}", charName(id), word, list.size() + 1);
    const Cutout cutout = cutOut(piece, density);
    // The slot shrinks with the density: 400 by 290 becomes 350 by 253.75 stored pixels at 0.875.
    // The headroom is added afterwards and is not counted here.
    if (cutout.image.width() > slot.x * density || cutout.image.height() > slot.y * density) {
      throw std::runtime_error(frame + " is too large for the locker");
    }
    list.push_back(sheet.add(frame, cutout.withHeadroom(headroom * density)));
    if (density != 1) list.back().update({{"xSc", 1 / density}, {"ySc", 1 / density}});
    // The reference holds only until the next picture is added, so extra flags have to be set at
    // once.
    return list.back();
  };
  for (const Top& top : wardrobeOf(id).tops) {
    const bool hasHood = top.cut == TopCut::hoodie;
    Json& picture = add("tops", "shirt", hangingTop(id, top), topSlot, hasHood ? hookLength : 0);
    if (hasHood) picture["hasHood"] = true;
  }
  for (const Pants& pants : wardrobeOf(id).pants) {
    add("pants", "pant", hangingPants(id, pants), pantsSlot);
  }
  art.sheets.push_back(sheet.write(output));
  return art;
}

}  // namespace jumblix::content
