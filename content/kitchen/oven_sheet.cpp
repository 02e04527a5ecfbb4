// The oven's sheet, which also holds the glass and the drink that sloshes in it.

#include <fmt/core.h>

#include "content/picture/sheet.hpp"
#include "content/picture/svg.hpp"

namespace jumblix::content {
namespace {

constexpr const char* drawnFrames[] = {"glass",           "oven-base",      "oven-glass-dark",
                                       "oven-inside-lit", "oven-glass-lit", "oven-light-on",
                                       "oven-switch"};

constexpr int liquidFrames = 34;
constexpr int liquidWidth = 240;
constexpr int liquidHeight = 280;
/// With the waves on top, it is still behind the glass's bottom when the glass is empty.
constexpr double surfaceY = 32;
constexpr double waveHeight = 20;
constexpr double swings = 3;

/// Of a wave that swings from side to side and dies away as `time` goes from 0 to 1.
Path surfaceAt(double time) {
  const double height = waveHeight * (1 - time);
  const double phase = 2 * std::numbers::pi * swings * time;
  std::vector<Point> points;
  for (double x = 0; x <= liquidWidth; x += liquidWidth / 12.0) {
    const double across = std::numbers::pi * x / liquidWidth;
    const double tilt = std::sin(phase) * std::cos(across);
    const double ripple = 0.2 * std::sin(2 * phase) * std::cos(3 * across);
    points.push_back({x, surfaceY + height * (tilt + ripple)});
  }
  return spline(points);
}

/// White, since the game tints it, and lights and shades it as it does the blender's liquid.
Picture liquid(double time) {
  return {liquidWidth, liquidHeight, [time](Canvas& canvas) {
            Path drink = surfaceAt(time);
            drink.lineTo({liquidWidth, liquidHeight}).lineTo({0, liquidHeight}).close();
            canvas.fill(drink, rgb(0xFFFFFF));
          }};
}

const Recipe recipe([](Book& book) {
  Job job{.name = "kitchen/oven.png"};
  std::vector<std::pair<std::string, std::string>> files;
  for (const char* name : drawnFrames) {
    files.emplace_back(name, book.locate(fmt::format("kitchen/_oven/{}.svg", name)));
    for (const std::string& input : Svg::filesOf(files.back().second)) job.inputs.push_back(input);
  }
  job.run = [path = job.name, files](Output& output) {
    Sheet sheet{.form = SheetForm::sprite, .name = "k_s_oven"};
    for (const auto& [name, file] : files) sheet.frames.push_back({name, Svg(file).picture()});
    for (int i = 0; i < liquidFrames; ++i) {
      sheet.frames.push_back({fmt::format("liquid{:04}", i + 1), liquid(i / (liquidFrames - 1.0))});
    }
    writeSheet(output, path, std::move(sheet));
  };
  book.add(std::move(job));
});

}  // namespace
}  // namespace jumblix::content
