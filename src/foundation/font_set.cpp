/*
 * Sets the font names by language ID, either to the Latin set or to the system's fonts.
 */
#include "foundation/font_set.hpp"

#include <array>

#include "foundation/maths/lists.hpp"
#include "platform/display/text.hpp"

namespace jumblix {
namespace {

constexpr auto nativeLanguages =
    std::to_array<std::string_view>({"ch_si", "ch_tr", "ja", "ko", "ru", "hi", "id"});

}  // namespace

void FontSet::setFonts(std::string_view languageID) {
  *this = {};
  if (!existsInTable(nativeLanguages, languageID)) return;

  light = regular = medium = systemFont;
  bold = systemFontBold;
  isNative = true;
}

}  // namespace jumblix
