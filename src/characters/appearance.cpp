/*
 * Reads a character's JSON file into an Appearance: two postures, each with its head parts and,
 * for each size, skin and clothes. The helpers call one another from posture down to single
 * graphic, and do not handle errors themselves. A required key that is absent, or a value of the
 * wrong type, throws a JSON exception, which readAppearance turns into a report and an empty
 * appearance.
 */
#include "characters/appearance.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/folders.hpp"
#include "platform/files/files.hpp"

namespace jumblix {
namespace {

/// Where the images of one area's garments lie.
struct ImageFolders {
  // Ends in a slash, since the file name is put straight after it.
  std::string sized;
  std::string oneSize;
};

// Keeps an absent key apart from a zero, which matters for x, y, dx and dy: positionGraphic falls
// back to another value only when there is none.
std::optional<double> numberAt(const Json& json, const char* key) {
  return json.contains(key) ? std::optional(json.at(key).get<double>()) : std::nullopt;
}

// Only the id is required here; an image needs its size as well.
GraphicData readGraphic(const Json& json, const ImageFolders& folders = {}) {
  GraphicData data{.id = json.at("id"),
                   .spriteKey = json.value("spriteKey", ""),
                   .x = numberAt(json, "x"),
                   .y = numberAt(json, "y"),
                   .dx = numberAt(json, "dx"),
                   .dy = numberAt(json, "dy"),
                   .rot = json.value("rot", 0.0),
                   .xSc = json.value("xSc", 1.0),
                   .ySc = json.value("ySc", 1.0),
                   .anchorX = json.value("anchorX", 0.5),
                   .anchorY = json.value("anchorY", 0.5),
                   .flip = json.value("flip", false),
                   .isFront = json.value("isFront", false),
                   .needsNeckPatch = json.value("needsNeckPatch", false),
                   .frontOfShoe = json.value("frontOfShoe", false),
                   .hasHood = json.value("hasHood", false)};
  // A graphic without a sheet is an image file. With id "a" its path is the sized folder plus
  // "a.png", or the one-size folder plus "a.png" when "os" is true. Width and height are required
  // then.
  if (data.spriteKey.empty()) {
    data.path = (json.value("os", false) ? folders.oneSize : folders.sized) + data.id + ".png";
    data.size = {json.at("w"), json.at("h")};
  }
  return data;
}

void readParts(PartMap& map, const Json& json, const ImageFolders& folders = {}) {
  for (const auto& [name, part] : json.items()) {
    // The neck patch sits among the skin's parts but is a set of measures, not a graphic; readSkin
    // takes it separately.
    if (name != "neckPatch") map.parts[name] = readGraphic(part, folders);
  }
}

SkinData readSkin(const Json& json) {
  SkinData skin;
  readParts(skin, json);
  if (json.contains("neckPatch")) {
    const Json& patch = json.at("neckPatch");
    skin.neckPatch = {.offset = {patch.value("dx", 0.0), patch.value("dy", 0.0)},
                      .height = numberAt(patch, "height"),
                      .anchorY = numberAt(patch, "anchorY")};
  }
  return skin;
}

std::vector<Garment> readGarments(const Json& list, const ImageFolders& folders) {
  std::vector<Garment> garments;
  for (const Json& entry : list) {
    // The reference holds until the next emplace_back, so it must not be kept beyond this turn of
    // the loop.
    Garment& garment = garments.emplace_back();
    garment.id = entry.at("id");
    readParts(garment, entry.at("char"), folders);
    // No folders are passed, so a locker picture without a sheet would get its bare file name as
    // path.
    if (entry.contains("closet")) garment.closet = readGraphic(entry.at("closet"));
  }
  return garments;
}

std::vector<std::string> readSheetKeys(const Json& list) {
  std::vector<std::string> keys;
  for (const Json& sheet : list) keys.push_back(sheet.at("key"));
  return keys;
}

std::string clothesFolder(CharID id, Posture posture, SizeClass size, ClothesArea area) {
  return fmt::format("{}char{}/{}/clothes/{}/{}/", charactersDir, charNum(id), postureWord(posture),
                     sizeInWord(size), areaWord(area));
}

// The file splits its data in two: sheet keys lie under "sheets", by kind and then posture, while
// the parts lie under the posture's own word.
PostureData readPosture(const Json& file, CharID id, Posture posture) {
  const std::string_view word = postureWord(posture);
  const Json& json = file.at(word);
  PostureData data{.headSheets = readSheetKeys(file.at("sheets").at("head").at(word))};
  readParts(data.headPermanent, json.at("headPermanent"));

  for (const SizeClass size : allSizeClasses) {
    FigureData& figure = data.sizes[sizeIndex(size)];
    figure.skinSheets = readSheetKeys(file.at("sheets").at("skin").at(word).at(sizeInWord(size)));
    figure.skin = readSkin(json.at("skin").at(sizeInWord(size)));
    for (const ClothesArea area : allClothesAreas) {
      // One-size garments have their images in the small folder, whichever size is being read.
      figure.clothes[area] =
          readGarments(json.at("clothes").at(sizeInWord(size)).at(areaWord(area)),
                       {clothesFolder(id, posture, size, area),
                        clothesFolder(id, posture, SizeClass::small, area)});
    }
  }
  return data;
}

}  // namespace

const GraphicData* PartMap::find(std::string_view name) const {
  const auto found = parts.find(name);
  return found == parts.end() ? nullptr : &found->second;
}

const GraphicData& PartMap::operator[](std::string_view name) const {
  static const GraphicData nothing;
  const GraphicData* part = find(name);
  return part ? *part : nothing;
}

Appearance readAppearance(const Files& files, CharID id) {
  const std::string path =
      fmt::format("{0}char{1}/dressing_data_char{1}.json", charactersDir, charNum(id));
  const std::optional<Json> file = readJson(files, Folder::resources, path);
  if (!file) return {};

  // The appearance is built inside the try, so a file that fails halfway leaves no half-filled
  // result.
  try {
    Appearance appearance;
    appearance.front = readPosture(*file, id, Posture::front);
    appearance.side = readPosture(*file, id, Posture::side);
    appearance.closetSheets = readSheetKeys(file->at("sheets").at("closet"));
    return appearance;
  } catch (const Json::exception&) {
    // Here the file could be parsed but did not have the expected shape.
    files.lacks(path);
    return {};
  }
}

}  // namespace jumblix
