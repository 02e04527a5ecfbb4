// The dog and the cat who whistle the start of a sport, posed from the parts in _whistlers.svg.

#include <array>

#include <fmt/core.h>

#include "content/picture/sheet.hpp"
#include "content/picture/svg.hpp"
#include "content/recipe.hpp"

namespace jumblix::content {
namespace {

constexpr Point neck{150, 370};
constexpr Point mouth{246, 306};

struct Pose {
  double nod;     ///< In degrees; the head goes back to breathe in.
  double cheeks;  ///< Their scale.
  double toot;    ///< The scale of the sound's lines; 0 while it is silent.
};

constexpr std::array<Pose, 8> poses{{
    {0, 0.7, 0},
    {-3, 0.76, 0},
    {-6, 0.86, 0},
    {-8, 0.96, 0},
    {-2, 1.08, 0.88},
    {4, 1.16, 1.04},
    {3, 1.1, 0.96},
    {2, 0.9, 0},
}};

/// At 30 ms a frame, the toot begins with the countdown's whistle.
constexpr std::array poseOfFrame{0, 0, 1, 1, 2, 2, 3, 3, 3, 3, 3, 4, 5, 5, 6,
                                 6, 5, 5, 6, 6, 5, 5, 6, 6, 5, 5, 7, 7, 0, 0};

void placeAbout(Canvas& canvas, Point pivot, double rotation, double scale,
                const std::function<void()>& paint) {
  canvas.placed({.at = pivot, .rotation = rotation, .scale = scale}, [&] {
    canvas.placed({.at = {-pivot.x, -pivot.y}}, paint);
  });
}

void paintWhistler(Canvas& canvas, const Svg& parts, const std::string& animal, const Pose& pose) {
  const bool isBlowing = pose.toot > 0;
  parts.draw(canvas, "shirt");
  placeAbout(canvas, neck, pose.nod, 1, [&] {
    parts.draw(canvas, animal + "-head");
    parts.draw(canvas, isBlowing ? "eyes-shut" : "eyes-open");
    placeAbout(canvas, mouth, 0, pose.cheeks, [&] { parts.draw(canvas, animal + "-cheeks"); });
    parts.draw(canvas, "whistle");
    parts.draw(canvas, animal + "-arm");
    if (isBlowing) placeAbout(canvas, mouth, 0, pose.toot, [&] { parts.draw(canvas, "toot"); });
  });
}

Sheet whistlerSheet(const Svg& parts, const std::string& animal, int character) {
  Sheet sheet{.trim = true};
  for (const int pose : poseOfFrame) {
    const auto paint = [=](Canvas& canvas) { paintWhistler(canvas, parts, animal, poses[pose]); };
    sheet.frames.push_back(
        {fmt::format("char{}_blowing_whistle{:04}", character, sheet.frames.size() + 1),
         {parts.width(), parts.height(), paint}});
  }
  return sheet;
}

void addWhistler(Book& book, const std::string& animal, int character) {
  const std::string file = book.locate("sports/z_common/_whistlers.svg");
  const std::string path = fmt::format("sports/z_common/{}_whistle.png", animal);
  book.add({path, Svg::filesOf(file), [=](Output& output) {
              writeSheet(output, path, whistlerSheet(Svg(file), animal, character));
            }});
}

const Recipe recipe([](Book& book) {
  addWhistler(book, "dog", 5);
  addWhistler(book, "cat", 8);
});

}  // namespace
}  // namespace jumblix::content
