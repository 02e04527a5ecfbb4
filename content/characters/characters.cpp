// Every character's skin, hair and clothes, with the appearance data that places them.

#include "content/characters/appearance/appearance.hpp"

namespace jumblix::content {
namespace {

void writePosture(Output& output, CharID id, Posture posture, Json& data) {
  const std::string view(postureWord(posture));
  const SheetArt hair = writeHair(output, id, posture);
  data["sheets"]["head"][view] = hair.sheets;
  data[view]["headPermanent"] = hair.parts;

  // Shoes do not depend on the size class, so they are written once for each posture and their
  // data is repeated under every size.
  const Json shoes = writeShoes(output, id, posture);
  for (const SizeClass size : allSizeClasses) {
    const std::string word(sizeInWord(size));
    const Figure figure = measure(id, posture, size);
    const SheetArt skin = writeSkin(output, figure);
    data["sheets"]["skin"][view][word] = skin.sheets;
    data[view]["skin"][word] = skin.parts;
    data[view]["clothes"][word] = writeClothes(output, figure);
    // Has to follow the line above, which assigns the whole object and would wipe out the shoes.
    data[view]["clothes"][word]["shoes"] = shoes;
  }
}

Json writeCharacter(Output& output, CharID id) {
  Json data;
  for (const Posture posture : allPostures) writePosture(output, id, posture, data);

  const SheetArt closet = writeCloset(output, id);
  data["sheets"]["closet"] = closet.sheets;
  for (const auto& [area, pictures] : closet.parts.items()) {
    // Locker pictures are matched to garments by position alone, so `writeCloset` and
    // `writeClothes` must list an area in the same order. The postures are written first, so that
    // these entries are there to be extended.
    Json& entries = data["front"]["clothes"]["small"][area];
    for (std::size_t i = 0; i < pictures.size(); ++i) entries[i]["closet"] = pictures[i];
  }
  return data;
}

const Recipe recipe([](Book& book) {
  for (const CharID id : allCharIDs) {
    const std::string path = charFolder(id) + "dressing_data_" + charName(id) + ".json";
    // Copies `id` and `path`, as the loop's own are gone once the recipe runs.
    book.add({.name = path, .run = [=](Output& output) {
                output.write(path, writeCharacter(output, id).dump());
              }});
  }
});

}  // namespace
}  // namespace jumblix::content
