// What all characters share: the ground shadow, the iris and the gripping hands.

#include <fmt/core.h>

#include "content/characters/body/hands.hpp"
#include "content/characters/faces/features.hpp"
#include "content/picture/patterns.hpp"

namespace jumblix::content {
namespace {

const std::string folder = "characters/common/";

void paintLooseIris(Canvas& canvas) {
  // The iris has a radius of 1 about the origin, so a scale of 50 spans the 100 pixels. Its dark
  // disc reaches 0.96, which leaves 2 pixels clear at each edge.
  canvas.placed({.at = {50, 50}, .scale = 50}, [&] { paintIris(canvas); });
}

const Recipe recipe([](Book& book) {
  // 181.5 and 41 are half the picture's size, and 180 and 39.5 stay 1.5 short of those halves, so
  // these numbers have to change together.
  addPicture(book, folder + "shadow.png", {363, 82, [](Canvas& canvas) {
                                             groundShadow(canvas, {181.5, 41}, 180, 39.5);
                                           }});
  addPicture(book, folder + "iris.png", {100, 100, paintLooseIris});
  for (const HandPatchSet& set : handPatchesDims) {
    const std::string stem = fmt::format("{}hand_patches/char{}_", folder, charNum(set.owner));
    addPicture(book, stem + "front_in_bot.png", palmPatch(set));
    addPicture(book, stem + "front_in_top.png", fingersPatch(set));
    addPicture(book, stem + "side_out.png", fistPatch(set));
  }
});

}  // namespace
}  // namespace jumblix::content
