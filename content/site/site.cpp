// The files of the maker's web site that are not copied or drawn as they stand.

#include "content/files.hpp"
#include "content/picture/svg.hpp"
#include "content/picture/video.hpp"

namespace jumblix::content {
namespace {

/// Each edition asks for the page under its own name and its store's.
constexpr const char* parentsPages[] = {
    "jumblix-for-parents-ios",     "jumblix-for-parents-gp",
    "jumblix-for-parents-amazon",  "jumblix-for-parents-samsung",
    "jumblix_full-for-parents-gp", "jumblix_undergr-for-parents-amazon"};

/// Starts close to the duck and draws back until the name is in view.
Video trailer(const Svg& banner) {
  constexpr Point size{960, 540};
  constexpr double seconds = 4;
  return {960, 540, seconds, [=](Canvas& canvas, double time) {
            const double far = (1 - std::cos(radians(360 * time / seconds))) / 2;
            const double scale = size.y / banner.height() * (1.6 - 0.6 * far);
            const Point focus{370 + 290 * far, 360 - 60 * far};
            canvas.placed({.at = size / 2 - focus * scale, .scale = scale},
                          [&] { banner.draw(canvas); });
          }};
}

const Recipe recipe([](Book& book) {
  const std::string page = book.locate("site/_parents.html");
  book.add({"site/parents", {page}, [=](Output& output) {
              for (const char* name : parentsPages) {
                output.write(std::string("site/") + name, readFile(page));
              }
            }});

  const std::string banner = book.locate("moreApps/banners/splishkin_1.jpg.svg");
  const std::string video = "site/more-apps/videos/splishkin.mp4";
  book.add({video, Svg::filesOf(banner),
            [=](Output& output) { writeVideo(output, video, trailer(Svg(banner))); }});
});

}  // namespace
}  // namespace jumblix::content
