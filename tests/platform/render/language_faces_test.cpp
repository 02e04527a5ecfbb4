/*
 * Checks that the texts of every language in the table are drawn mainly from the expected font
 * file, with no glyph missing. The fixture fills a temporary resource folder with links: one to
 * the build's texts, and one for each of the build's fonts to the system file of the same name.
 * The test then sets one language after another, lays out its texts with Pango and sums the
 * characters by the font file that draws them. The paths that come back must be those links.
 */
#include <filesystem>
#include <map>
#include <set>

#include <fmt/format.h>
#include <pango/pangofc-font.h>

#include "platform/display/text_layout.hpp"
#include "platform/files/resource_folder.hpp"
#include "platform/files/xml.hpp"
#include "platform/render/picture_test.hpp"

namespace jumblix {
namespace {

namespace fs = std::filesystem;

/// The face that should draw most of each language's texts, by the file name of the game's texts,
/// and the tag that the game gives the fonts for it.
struct Language {
  std::string_view id;
  std::string_view tag;
  std::string_view face;
};

constexpr std::string_view latin = "Quicksand-Medium.ttf";
constexpr std::string_view chinese = "wqy-microhei.ttc";
// The id completes the name of a texts file, as in x_lang_in.xml, while the tag goes to
// setLanguage, here "id". The test compares the number of texts files with the number of rows, so
// a new language needs a row.
constexpr Language languages[] = {
    {"ch_si", "zh-hans", chinese}, {"ch_tr", "zh-hant", chinese},
    {"da", "da", latin},           {"de", "de", latin},
    {"en_uk", "en", latin},        {"en_us", "en", latin},
    {"es", "es", latin},           {"fi", "fi", latin},
    {"fr", "fr", latin},           {"hi", "hi", "NotoSansDevanagariUI-Regular.ttf"},
    {"in", "id", latin},           {"it", "it", latin},
    {"ja", "ja", "MTLmr3m.ttf"},   {"ko", "ko", "NanumSquareRoundR.ttf"},
    {"ms", "ms", latin},           {"nb", "nb", latin},
    {"nl", "nl", latin},           {"pl", "pl", latin},
    {"pt", "pt", latin},           {"ru", "ru", "Comfortaa-Regular.ttf"},
    {"sv", "sv", latin},           {"th", "th", "NotoSansThaiUI-Regular.ttf"},
};

/// The resource folder of an install that links its fonts to the system's files, of which the
/// build's are copies, with the texts of the build.
class LanguageFaces : public PictureTest {
protected:
  LanguageFaces() {
    const fs::path built = findResources(ResourceSearch::ofThisProgram()).path;
    fs::create_directory_symlink(built / "texts", pathOf("texts"));
    fs::create_directory(pathOf("fonts"));
    std::set<fs::path> copies;
    for (const auto& copy : fs::directory_iterator(built / "fonts")) {
      if (copy.is_regular_file()) copies.insert(copy.path().filename());
    }
    // Erasing a name at its first match keeps a second system file of that name from being linked
    // too, which would throw because the link exists. Names that are left over have no system file
    // and fail the check below.
    for (const auto& system : fs::recursive_directory_iterator("/usr/share/fonts/truetype")) {
      if (copies.erase(system.path().filename()) > 0) {
        fs::create_symlink(system.path(), pathOf("fonts") / system.path().filename());
      }
    }
    EXPECT_THAT(copies, testing::IsEmpty()) << "not on the system";
  }

  /// How many characters each font file draws of the text, and how many it has no glyph for.
  void countFaces(const std::string& text, std::map<std::string, int>& characters, int& unknown) {
    const TextLayout layout = platform.fonts.layOut({.text = text, .fontSize = 20});
    // A failure here returns from this function only, so the test goes on with the next text.
    ASSERT_TRUE(layout.pango);
    const Held<PangoLayoutIter, pango_layout_iter_free> runs(
        pango_layout_get_iter(layout.pango.get()));
    // The iterator starts on the first run, so a run is counted before the first advance.
    do {
      const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(runs.get());
      // Pango gives a null run at the end of each line. In a do loop, continue still evaluates the
      // condition, so the iterator moves on.
      if (!run) continue;
      // The string stays the pattern's and is not freed here; the map makes its own copy as the
      // key.
      FcChar8* file = nullptr;
      FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(run->item->analysis.font)),
                         FC_FILE, 0, &file);
      characters[reinterpret_cast<const char*>(file)] += run->item->num_chars;
      for (int glyph = 0; glyph < run->glyphs->num_glyphs; ++glyph) {
        unknown += (run->glyphs->glyphs[glyph].glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
      }
    } while (pango_layout_iter_next_run(runs.get()));
  }
};

TEST_F(LanguageFaces, EveryLanguageIsDrawnInItsFaceFromTheLinkedFiles) {
  ASSERT_EQ(std::ranges::distance(fs::directory_iterator(pathOf("texts"))), std::ssize(languages));
  for (const Language& language : languages) {
    const auto texts = readXml(platform.files, fmt::format("texts/x_lang_{}.xml", language.id));
    ASSERT_TRUE(texts) << language.id;
    platform.fonts.setLanguage(language.tag);
    std::map<std::string, int> characters;
    int unknown = 0;
    for (const XmlElement& text : texts->children) countFaces(text.text, characters, unknown);

    EXPECT_EQ(unknown, 0) << language.id;
    // The projection compares the counts, not the paths. With no characters counted this is end(),
    // which the assertion stops before it is read.
    const auto most =
        std::ranges::max_element(characters, {}, &decltype(characters)::value_type::second);
    ASSERT_NE(most, characters.end()) << language.id;
    EXPECT_EQ(most->first, pathOf("fonts/" + std::string(language.face))) << language.id;
    for (const auto& [file, count] : characters) {
      // is_symlink does not follow the link, so a font opened by its path in the system folder
      // would fail.
      EXPECT_TRUE(fs::is_symlink(file)) << language.id << " is drawn from " << file;
    }
  }
}

}  // namespace
}  // namespace jumblix
