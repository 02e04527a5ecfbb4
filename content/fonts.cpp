// The game's fonts and their licences, from the Debian packages that hold them.

#include "content/files.hpp"
#include "content/recipe.hpp"

namespace jumblix::content {
namespace {

struct FontPackage {
  std::string name;
  std::string folder;
  std::vector<std::string> faces;
};

const FontPackage packages[] = {
    {"fonts-quicksand",
     "quicksand",
     {"Quicksand-Light.ttf", "Quicksand-Regular.ttf", "Quicksand-Medium.ttf",
      "Quicksand-Bold.ttf"}},
    {"fonts-comfortaa", "comfortaa", {"Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf"}},
    {"fonts-noto-ui-core",
     "noto",
     {"NotoSansDevanagariUI-Regular.ttf", "NotoSansDevanagariUI-Bold.ttf",
      "NotoSansThaiUI-Regular.ttf", "NotoSansThaiUI-Bold.ttf"}},
    {"fonts-nanum", "nanum", {"NanumSquareRoundR.ttf", "NanumSquareRoundB.ttf"}},
    {"fonts-motoya-l-maruberi", "motoya-l-maruberi", {"MTLmr3m.ttf"}},
    {"fonts-wqy-microhei", "wqy", {"wqy-microhei.ttc"}},
    {"fonts-liberation2", "liberation2", {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}},
};

void addCopy(Book& book, const std::string& path, const std::string& file) {
  book.add({path, {file}, [=](Output& output) { output.write(path, readFile(file)); }});
}

const Recipe recipe([](Book& book) {
  for (const auto& [name, folder, faces] : packages) {
    for (const std::string& face : faces) {
      addCopy(book, "fonts/" + face, "/usr/share/fonts/truetype/" + folder + "/" + face);
    }
    addCopy(book, "fonts/licences/" + name + ".txt", "/usr/share/doc/" + name + "/copyright");
  }
});

}  // namespace
}  // namespace jumblix::content
