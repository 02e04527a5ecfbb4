// The game's fonts and their licences, from the Debian packages that hold them, as fonts.list
// names them; an install reads the same list when it links to them instead. With them, the notice
// of the sound font that plays the songs and effects, which no install links to.

#include <sstream>

#include "content/files.hpp"
#include "content/recipe.hpp"

namespace jumblix::content {
namespace {

void addCopy(Book& book, const std::string& path, const std::string& file) {
  book.add({path, {file}, [=](Output& output) { output.write(path, readFile(file)); }});
}

const Recipe recipe([](Book& book) {
  std::istringstream list(readFile(book.locate("fonts.list")));
  for (std::string line; std::getline(list, line);) {
    std::istringstream words(line);
    std::string package;
    std::string folder;
    if (line.starts_with('#') || !(words >> package >> folder)) continue;
    for (std::string face; words >> face;) {
      const std::string file = face.substr(face.rfind('/') + 1);
      addCopy(book, "fonts/" + face, "/usr/share/fonts/truetype/" + folder + "/" + file);
    }
    addCopy(book, "fonts/licences/" + package + ".txt", "/usr/share/doc/" + package + "/copyright");
  }
  const std::string soundFont = "musescore-general-soundfont-small";
  addCopy(book, "licences/" + soundFont + ".txt", "/usr/share/doc/" + soundFont + "/copyright");
});

}  // namespace
}  // namespace jumblix::content
