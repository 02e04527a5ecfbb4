// What all characters share: the ground shadow, the iris and the gripping hands.

#include <fmt/core.h>

#include "content/characters/body/hands.hpp"
#include "content/picture/patterns.hpp"

namespace jumblix::content {
namespace {

const std::string folder = "characters/common/";

void paintIris(Canvas& canvas) {
  canvas.fill(circle({50, 50}, 48), palette::ink);
  canvas.fill("M14,58 C24,92 76,92 86,58 C72,78 28,78 14,58Z", rgb(0x7A4E3C));
  canvas.fill(circle({35, 32}, 15), palette::white);
}

const Recipe recipe([](Book& book) {
  addPicture(book, folder + "shadow.png", {363, 82, [](Canvas& canvas) {
                                             groundShadow(canvas, {181.5, 41}, 180, 39.5);
                                           }});
  addPicture(book, folder + "iris.png", {100, 100, paintIris});
  for (const HandPatchSet& set : handPatchesDims) {
    const std::string stem = fmt::format("{}hand_patches/char{}_", folder, charNum(set.owner));
    addPicture(book, stem + "front_in_bot.png", palmPatch(set));
    addPicture(book, stem + "front_in_top.png", fingersPatch(set));
    addPicture(book, stem + "side_out.png", fistPatch(set));
  }
});

}  // namespace
}  // namespace jumblix::content
