/*
 * Keeps the current character's appearance and the sprite sheets that the present room needs, and
 * builds graphics from them. init brings both in line with the current character and room, so it
 * has to run after either changes and before pieces are asked for. The lookups take the
 * character's size from its record at each call, and getGraphic then makes a placed piece from the
 * data they return. What cannot be found is logged and replaced, so callers still get a usable
 * reference.
 */
#include "characters/dressing_data.hpp"

#include <span>

#include <fmt/core.h>

#include "characters/character_data.hpp"
#include "foundation/folders.hpp"
#include "foundation/log.hpp"
#include "foundation/maths/lists.hpp"
#include "shell/game_data.hpp"

namespace jumblix {
namespace {

// The span looks into the figure's own list and is good only while that appearance is kept.
std::span<const Garment> garmentsOf(const FigureData& figure, ClothesArea area) {
  const auto found = figure.clothes.find(area);
  return found == figure.clothes.end() ? std::span<const Garment>() : found->second;
}

const Garment* findGarment(const FigureData& figure, ClothesArea area, int id) {
  const auto garments = garmentsOf(figure, area);
  const auto found = std::ranges::find(garments, id, &Garment::id);
  return found == garments.end() ? nullptr : &*found;
}

std::string sheetPath(std::string_view key) {
  return fmt::format("{}sheets/{}.png", charactersDir, key);
}

}  // namespace

DressingData::DressingData(const Platform& platform, const GameData& gameData,
                           const CharacterData& characterData)
    : platform_(platform), gameData_(gameData), characterData_(characterData) {}

void DressingData::init() {
  // Sheets prepared for the character stay until those below have taken over their pictures.
  std::optional<Prepared> prepared = std::exchange(next_, {});
  // For the same character the appearance and the loaded sheets stay, and only the room's needs
  // are worked out again.
  if (const CharID id = currentCharID(gameData_); id != id_) {
    // Would also drop what was prepared, had that not been moved to a local first.
    destroy();
    id_ = id;
    // Something prepared for another character is not used: the file is read here, and the
    // prepared sheets go when this function ends.
    appearance_ = prepared && prepared->id == id ? std::move(prepared->appearance)
                                                 : readAppearance(platform_.files, id);
  }

  const RoomID room = gameData_.getGameSceneName();
  for (const Posture posture : allPostures) {
    // The front posture is needed in each room, the side one only where the scene shows it.
    const bool needed = posture == Posture::front || sceneNeedsSidePosture(room);
    const PostureData& data = appearance_.of(posture);
    keepLoaded(data.headSheets, needed);
    for (const SizeClass size : allSizeClasses) {
      // A medium character in the kitchen keeps the medium and large skins and drops the small
      // one; in the sports room it keeps small and medium.
      const bool shown = needed && roomNeeds(size);
      // Another size is only shown after a change of weight.
      keepLoaded(data.sizes[sizeIndex(size)].skinSheets, shown,
                 size == currentSize() ? Upload::ahead : Upload::whenShown);
      if (shown && room != RoomID::dressing) warnOfUnknownWorn(posture, size);
    }
  }
  keepLoaded(appearance_.closetSheets, room == RoomID::dressing);
}

// Reads ahead for a character that is about to become the current one. The present character's
// data stays in use until init; a second call replaces what the first prepared.
void DressingData::prepareFor(CharID next) {
  Appearance appearance = readAppearance(platform_.files, next);
  std::vector<SheetInfo> sheets;
  // Only the locker sheets are made ahead; init loads the head and skin sheets.
  for (const std::string& key : appearance.closetSheets)
    sheets.emplace_back(platform_, sheetPath(key));
  next_ = {next, std::move(appearance), std::move(sheets)};
}

// Outside the dressing room only the worn pieces are asked for: say at once which are missing.
void DressingData::warnOfUnknownWorn(Posture posture, SizeClass size) const {
  const CharRecord& record = characterData_.record(currentCharID(gameData_));
  const FigureData& figure = appearance_.of(posture).sizes[sizeIndex(size)];
  for (const ClothesArea area : allClothesAreas) {
    const int worn = record.worn(area);
    // Found pieces need no word; the loop goes on, so each missing area gets its own warning.
    if (findGarment(figure, area, worn)) continue;
    mOut(platform_, fmt::format("WARNING: (a78d4) Requested cloth: {}/{}/{}, not found in {} "
                                "database! Default will be used.",
                                sizeInWord(size), areaWord(area), worn, postureWord(posture)));
  }
}

void DressingData::destroy() {
  sheets_.clear();
  appearance_ = {};
  // With no id left, the next init reads the appearance again, even for the same character.
  id_.reset();
  next_.reset();
}

SizeClass DressingData::currentSize() const {
  return characterData_.record(currentCharID(gameData_)).size();
}

// The character only gains weight in the kitchen, and only loses it in the sports room.
bool DressingData::roomNeeds(SizeClass size) const {
  // The comparisons rely on SizeClass running from small to large.
  switch (gameData_.getGameSceneName()) {
    case RoomID::kitchen: return size >= currentSize();
    case RoomID::sports: return size <= currentSize();
    case RoomID::dressing: break;
  }
  return size == currentSize();
}

void DressingData::keepLoaded(const std::vector<std::string>& keys, bool needed, Upload upload) {
  for (const std::string& key : keys) {
    if (needed) {
      // A sheet that is already loaded stays as it is, so `upload` counts only for a new one.
      // Erasing a key that is not loaded does nothing.
      sheets_.try_emplace(key, platform_, sheetPath(key), upload);
    } else {
      sheets_.erase(key);
    }
  }
}

void DressingData::unloadSkinSpritesheets(std::optional<SizeClass> size,
                                          std::optional<Posture> posture) {
  for (const Posture eachPosture : allPostures) {
    for (const SizeClass eachSize : allSizeClasses) {
      // An argument left out is compared with the loop's own value and so matches everything: size
      // large without a posture unloads the large skins of both postures. The part data stays, but
      // pieces from those sheets cannot be made until init loads them again.
      if (eachPosture == posture.value_or(eachPosture) && eachSize == size.value_or(eachSize)) {
        keepLoaded(appearance_.of(eachPosture).sizes[sizeIndex(eachSize)].skinSheets, false);
      }
    }
  }
}

const SkinData& DressingData::getSkinData(Posture posture) const {
  // Ask again after a change of weight: a reference from before still shows the old size.
  return appearance_.of(posture).sizes[sizeIndex(currentSize())].skin;
}

const PartMap& DressingData::getHeadPermanentData(Posture posture) const {
  return appearance_.of(posture).headPermanent;
}

// Without an id this gives what the character wears. An unknown id gives the area's first garment,
// and an area with no garments gives an empty one, so the answer can have another id than the one
// asked for.
const Garment& DressingData::getClothesData(Posture posture, ClothesArea area,
                                            std::optional<int> clothId) const {
  const int id = clothId.value_or(characterData_.record(currentCharID(gameData_)).worn(area));
  const SizeClass size = currentSize();
  const FigureData& figure = appearance_.of(posture).sizes[sizeIndex(size)];
  if (const Garment* found = findGarment(figure, area, id)) return *found;

  mOut(platform_, {"WARNING: in CH.getClothesData, entry was not found in dressData table. area=" +
                       std::string(areaWord(area)),
                   "id=" + std::to_string(id), "size=" + std::string(sizeInWord(size)),
                   "side=" + std::string(viewWord(posture))});
  static const Garment nothing;
  const auto garments = garmentsOf(figure, area);
  return garments.empty() ? nothing : garments.front();
}

std::vector<ClosetItem> DressingData::getClosetData() const {
  // The locker is filled from the small front figure, whatever size the character has now.
  const FigureData& figure = appearance_.front.sizes[sizeIndex(SizeClass::small)];
  std::vector<ClosetItem> items;
  for (const ClothesArea area : {ClothesArea::tops, ClothesArea::pants}) {
    std::vector<ClosetItem> ofArea;
    for (const Garment& garment : garmentsOf(figure, area)) {
      if (garment.closet) ofArea.push_back({area, garment.id, *garment.closet});
    }
    // Sorting each area before joining keeps the tops ahead of the pants; one sort over the whole
    // list would mix them by id.
    joinTables(items, sortObjectsByNumericValue(std::move(ofArea), &ClosetItem::clothId));
  }
  return items;
}

// Tries a loaded sheet first, then an image file. When neither is there it logs the error and adds
// an empty sprite, so that getGraphic can still place something.
Graphic& DressingData::createPiece(Group& parent, const GraphicData& data) const {
  if (const auto sheet = sheets_.find(data.spriteKey); sheet != sheets_.end()) {
    return sheet->second.createSingleObj(parent, data.id);
  }
  if (!data.path.empty()) return parent.add<Image>(data.path, data.size);

  mOut(
      platform_,
      "ERROR: In DD.getGraphic object could not be created . An empty group was created instead. " +
          data.spriteKey);
  mOut(platform_,
       "ERROR: Maybe the sprite does not exist in the dressing_data file or the sprite has been "
       "unloaded.");
  return parent.add<Sprite>();
}

Graphic& DressingData::getGraphic(Group& parent, const GraphicData& data,
                                  const GraphicOptions& options) const {
  Graphic& piece = createPiece(parent, data);
  // An explicit place wins over skipPos and over the data's own position.
  if (options.at) {
    piece.setPosition(*options.at);
  } else if (!options.skipPos) {
    positionGraphic(piece, data, options.relativeTo);
  }
  if (!options.skipRot) piece.rotation = data.rot;
  if (!options.skipScale) piece.scaleBy(data.xSc, data.ySc);
  // Mirrors the piece even with skipScale, since the flip belongs to the art and not to its scale.
  if (data.flip) piece.scaleBy(-1, 1);
  piece.setAnchor(data.anchorX, data.anchorY);
  return piece;
}

// Decides x and y separately. With relativeTo at x 100, a dx of 5 gives 105 even if x is 40;
// without dx or without relativeTo, x gives 40; with neither, the node stays where it is.
void positionGraphic(Node& node, const GraphicData& data, std::optional<Point> relativeTo) {
  node.x = data.dx && relativeTo ? relativeTo->x + *data.dx : data.x.value_or(node.x);
  node.y = data.dy && relativeTo ? relativeTo->y + *data.dy : data.y.value_or(node.y);
}

}  // namespace jumblix
