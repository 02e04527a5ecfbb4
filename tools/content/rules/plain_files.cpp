// Files that the game reads as they are written. They are checked and copied.

#include <stdexcept>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "content/files.hpp"
#include "content/recipe.hpp"

namespace jumblix::content {
namespace {

// The parsed forms are thrown away and the text is returned as read, so layout survives the copy.
std::string readChecked(const std::string& file) {
  std::string text = readFile(file);
  // The parser throws on malformed JSON, which fails the job.
  if (file.ends_with(".json")) std::ignore = nlohmann::json::parse(text);
  if (file.ends_with(".xml")) {
    // pugixml reports faults in its result instead of throwing, hence the check below.
    const pugi::xml_parse_result result = pugi::xml_document().load_string(text.c_str());
    if (!result) throw std::runtime_error(result.description());
  }
  return text;
}

const Recipe recipe([](Book& book) {
  for (const std::string_view extension : {".json", ".xml", ".html", ".css", ".txt"}) {
    for (const std::string& source : book.sources(extension)) {
      // These are settings for building a sheet, read by the SVG recipe, not files for the game.
      if (source.ends_with(".sheet/sheet.json")) continue;
      const std::string file = book.locate(source);
      book.add({source, {file}, [=](Output& output) { output.write(source, readChecked(file)); }});
    }
  }
});

}  // namespace
}  // namespace jumblix::content
