// The desktop entry and the software-centre record, with the translations of their texts, and
// the icon in the sizes and the form that desktops ask for.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "content/files.hpp"
#include "content/picture/codecs.hpp"
#include "content/picture/svg.hpp"

namespace jumblix::content {
namespace {

struct LocaleName {
  std::string_view game;
  std::string_view desktop;
};

/// What desktops call the languages of the game. American English is the untranslated text.
constexpr auto locales = std::to_array<LocaleName>({
    {"en_uk", "en_GB"}, {"ch_si", "zh_CN"}, {"ch_tr", "zh_TW"}, {"da", "da"}, {"de", "de"},
    {"es", "es"},       {"fi", "fi"},       {"fr", "fr"},       {"it", "it"}, {"ja", "ja"},
    {"ko", "ko"},       {"nb", "nb"},       {"nl", "nl"},       {"pl", "pl"}, {"pt", "pt"},
    {"ru", "ru"},       {"sv", "sv"},       {"hi", "hi"},       {"in", "id"}, {"th", "th"},
    {"ms", "ms"},
});

constexpr std::string_view gameTexts = "texts/x_lang_";
constexpr auto iconSizes = std::to_array({16, 22, 24, 32, 48, 64, 128, 256});

// The texts of one language. Asking for a text that is not there throws, so an incomplete
// translation stops the work instead of leaving a gap in the output.
struct Translation {
  std::string locale;
  std::map<std::string, std::string, std::less<>> texts;  ///< by string id

  const std::string& operator[](std::string_view id) const {
    const auto text = texts.find(id);
    if (text == texts.end()) throw std::runtime_error(fmt::format("{} lacks \"{}\"", locale, id));
    return text->second;
  }
};

struct TranslationFile {
  std::string locale;
  std::string file;
};

// Takes each child of the root element as one text, under its name attribute. If a name occurs
// twice, the first text stays, since emplace does not overwrite.
Translation readTranslation(const TranslationFile& source) {
  pugi::xml_document xml;
  if (const auto result = xml.load_string(readFile(source.file).c_str()); !result) {
    throw std::runtime_error(source.file + ": " + result.description());
  }
  Translation translation{.locale = source.locale};
  for (const pugi::xml_node string : xml.document_element().children()) {
    std::string text = string.text().get();
    // A desktop entry gives each value a single line, so a line break would cut the text short and
    // turn the rest into a line of its own.
    if (text.find('\n') != std::string::npos) throw std::runtime_error(source.file + ": a line");
    translation.texts.emplace(string.attribute("name").value(), std::move(text));
  }
  return translation;
}

/// One for each language of the game, so that none can be forgotten.
std::vector<TranslationFile> translationFiles(const Book& book) {
  std::vector<TranslationFile> files;
  // The game's own text files lead here, not the table of locales: a language without a row in the
  // table throws. For example, "texts/x_lang_in.xml" gives the id "in", which yields the locale
  // "id" and the file "texts/_desktop/x_desktop_in.xml".
  for (const std::string& source : book.sources(".xml")) {
    if (!source.starts_with(gameTexts)) continue;
    const std::string id = withExtension(source.substr(gameTexts.size()), "");
    if (id == "en_us") continue;
    const auto* locale = std::ranges::find(locales, id, &LocaleName::game);
    if (locale == locales.end()) throw std::runtime_error("no locale for the language " + id);
    files.push_back({std::string(locale->desktop),
                     book.locate(fmt::format("texts/_desktop/x_desktop_{}.xml", id))});
  }
  return files;
}

/// Each translated key of the desktop entry is followed by its translations.
std::string desktopEntry(const std::string& entry, const std::vector<Translation>& translations) {
  // From the keys of the entry to the ids of the texts; a line with any other key is passed on
  // unchanged.
  const std::map<std::string_view, std::string_view> ids{
      {"Name", "name"}, {"GenericName", "generic name"}, {"Comment", "comment"}};
  std::istringstream lines(entry);
  std::string result;
  for (std::string line; std::getline(lines, line);) {
    result += line + '\n';
    // The key is all that stands before the first "=". A line without one is compared whole, so
    // group headings and blank lines match nothing. After "Name=X" come lines such as
    // "Name[de]=Y", in the order of the translations.
    const auto id = ids.find(std::string_view(line).substr(0, line.find('=')));
    if (id == ids.end()) continue;
    for (const Translation& translation : translations) {
      result += fmt::format("{}[{}]={}\n", id->first, translation.locale, translation[id->second]);
    }
  }
  return result;
}

void addTranslations(pugi::xml_node english, std::string_view id,
                     const std::vector<Translation>& translations) {
  // Each copy is made from the English element, which stays untouched, so no copy inherits
  // another's language. Moving "after" on to the newest copy keeps the order of the translations;
  // inserting each one right behind the English would reverse it.
  for (auto after = english; const Translation& translation : translations) {
    after = english.parent().insert_copy_after(english, after);
    after.append_attribute("xml:lang") = translation.locale.c_str();
    after.text() = translation[id].c_str();
  }
}

std::string softwareRecord(const std::string& record,
                           const std::vector<Translation>& translations) {
  pugi::xml_document xml;
  // By default pugixml drops the XML declaration; the extra flag keeps the record's own, so that
  // it is saved again. Comments in the record are still dropped.
  if (const auto result =
          xml.load_string(record.c_str(), pugi::parse_default | pugi::parse_declaration);
      !result) {
    throw std::runtime_error(std::string("the software-centre record: ") + result.description());
  }
  const pugi::xml_node component = xml.child("component");
  // Each language has one description text, so a second paragraph would have no translation. The
  // count has to be taken before the translations are added, because they are paragraphs too.
  const auto paragraphs = component.child("description").children("p");
  if (std::distance(paragraphs.begin(), paragraphs.end()) != 1) {
    throw std::runtime_error("the description is translated as one paragraph");
  }
  addTranslations(component.child("name"), "name", translations);
  // The summary shares its text with the Comment key of the desktop entry.
  addTranslations(component.child("summary"), "comment", translations);
  addTranslations(*paragraphs.begin(), "description", translations);
  std::ostringstream text;
  xml.save(text, "  ");
  return text.str();
}

/// The same drawing at each size, and as one file that borrows nothing. The drawing is a square
/// frame about the middle; its edges fall on whole pixels, so that the small sizes stay sharp.
void writeIcons(Output& output, const std::string& source) {
  const Svg icon(source);
  // Drawn once at its own size, only to measure where the frame lies.
  Image full(icon.width(), icon.height());
  {
    Canvas canvas(full);
    icon.draw(canvas);
  }
  const PixelRect frame = full.inkBounds();
  for (const int size : iconSizes) {
    // The margin is scaled and rounded to a whole pixel, and is at least 1, so the frame stays
    // clear of the edge at the smallest sizes. If the icon is 512 wide with a frame from 32 to
    // 480, size 24 gives 1.5, rounded to 2.
    const double margin = std::max(1.0, std::round(frame.x * double(size) / icon.width()));
    // The frame fills what the margins leave: in that example 20 pixels for 448 units, so its
    // edges fall on 2 and 22.
    const double scale = (size - 2 * margin) / frame.width;
    Image image(size, size);
    Canvas canvas(image);
    // Taking off the scaled start of the frame puts its corner exactly on the margin.
    canvas.placed({.at = {margin - frame.x * scale, margin - frame.y * scale}, .scale = scale},
                  [&] { icon.draw(canvas); });
    output.write(fmt::format("icons/{}.png", size), encodePng(image));
  }
  output.write("icons/scalable.svg", Svg::flatText(source));
}

const Recipe recipe([](Book& book) {
  const std::string entry = book.locate("../packaging/jumblix.desktop");
  const std::string record = book.locate("../packaging/metainfo.xml");
  // Names each file that the step below reads: the entry, the record and one file per translation.
  std::vector<std::string> inputs{entry, record};
  const std::vector<TranslationFile> files = translationFiles(book);
  for (const TranslationFile& file : files) inputs.push_back(file.file);
  book.add({"desktop/jumblix.desktop", inputs, [=](Output& output) {
              // Read once, when the output is made, and used for both files, so the entry and the
              // record agree in their languages.
              std::vector<Translation> translations;
              for (const TranslationFile& file : files)
                translations.push_back(readTranslation(file));
              output.write("desktop/jumblix.desktop", desktopEntry(readFile(entry), translations));
              output.write("desktop/jumblix.metainfo.xml",
                           softwareRecord(readFile(record), translations));
            }});

  const std::string icon = book.locate("icon.svg");
  // Listed under the scalable icon alone, though the same step also writes a PNG for each of
  // iconSizes.
  book.add({"icons/scalable.svg", Svg::filesOf(icon),
            [=](Output& output) { writeIcons(output, icon); }});
});

}  // namespace
}  // namespace jumblix::content
