/*
 * Adds the picture of a character to a group, with its file name built from the number and the
 * optional skin colour, and its size looked up in a table.
 */
#include "shell/char_portrait.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "foundation/folders.hpp"
#include "foundation/log.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"

namespace jumblix {
namespace {

struct PortraitSize {
  int charNum;
  Size size;
};

// 3 and 6 have no entry, so asking for them gives the default character.
constexpr std::array<PortraitSize, 6> charSizes{{{1, {274, 448}},
                                                 {2, {290, 445}},
                                                 {4, {398, 447}},
                                                 {5, {329, 448}},
                                                 {7, {344, 470}},
                                                 {8, {351, 453}}}};

}  // namespace

Image& addCharPortrait(Group& parent, Portrait portrait) {
  const auto found = std::ranges::find(charSizes, portrait.charNum, &PortraitSize::charNum);
  if (found == charSizes.end()) {
    mOut(parent.platform(),
         fmt::format("ERROR: charNum {} does not exist in charSizes. The default "
                     "character will be displayed.",
                     portrait.charNum));
    // This ends after one more call because 1 is in charSizes; taking that entry out would make it
    // call itself without end. The caller's skin colour is dropped, and the file is char1_2.png.
    return addCharPortrait(parent, {.charNum = 1, .skinColor = 2});
  }
  const std::string skin = portrait.skinColor ? fmt::format("_{}", *portrait.skinColor) : "";
  return parent.add<Image>(
      fmt::format("{}navSceneSelect/char{}{}.png", navImgDir, portrait.charNum, skin), found->size);
}

}  // namespace jumblix
