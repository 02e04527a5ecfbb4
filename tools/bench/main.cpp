// What pictures cost at 2048x1536. Every picture is drawn in turn with the floor, a clear and one
// blended full-screen quad, so that the ratio of the two holds also on a busy machine.

#include <chrono>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "platform/core/random.hpp"
#include "platform/display/image.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/stage.hpp"
#include "platform/host/driver.hpp"
#include "platform/render/renderer.hpp"

namespace jumblix {
namespace {

constexpr PixelSize pixels{2048, 1536};
constexpr Size screen{pixels.width, pixels.height};
constexpr Point middle{screen.width / 2, screen.height / 2};
constexpr int numSprites = 300;
constexpr double overdraw = 4;
constexpr int frameSide = 256;
constexpr int framesAcross = 4;

/// Discs in a grid, opaque in the middle and fading to their rims.
Bitmap discs(PixelSize size) {
  Bitmap bitmap = Bitmap::filled(size.width, size.height);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const Point fromCentre = Point{x % frameSide - 127.5, y % frameSide - 127.5};
      const double alpha = std::clamp(4 * (160 - fromCentre.length()), 0.0, 255.0);
      bitmap.at(x, y) = {static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(y / 4), 200,
                         static_cast<std::uint8_t>(alpha)};
    }
  }
  return bitmap;
}

class Bench {
public:
  Bench() : driver_({.profile = {.pixels = pixels, .folders = {.resources = art_.path()}}}) {
    Bitmap screenful = discs(pixels);
    screenful.savePng(art_.path() + "/floor.png");
    for (Pixel& pixel : screenful.pixels) pixel.a = 255;
    screenful.savePng(art_.path() + "/wall.png");
    discs({framesAcross * frameSide, framesAcross * frameSide}).savePng(art_.path() + "/sheet.png");
    floor_.add<Image>("floor.png").setPosition(middle);
  }

  Group& scene() { return scene_; }

  void scatterSprites(Group& group) {
    SheetLayout layout;
    for (int i = 0; i < framesAcross * framesAcross; ++i) {
      const int column = i % framesAcross;
      const int row = i / framesAcross;
      const Point centre = Point{column + 0.5, row + 0.5} * frameSide;
      layout.frames.push_back(
          {.stored = Rect::around(centre, {frameSide, frameSide}), .size = {frameSide, frameSide}});
    }
    const ImageSheet sheet(driver_.platform, "sheet.png", layout);

    Random& random = driver_.platform.random;
    const double side = std::sqrt(overdraw * screen.width * screen.height / numSprites);
    const double margin = side * std::numbers::sqrt2 / 2;  // Keeps all of each on the screen.
    for (int i = 0; i < numSprites; ++i) {
      Sprite& sprite = group.add<Sprite>(sheet, random.upTo(sheet.numFrames()));
      sprite.setSize({side, side});
      sprite.x = random.real(margin, screen.width - margin);
      sprite.y = random.real(margin, screen.height - margin);
      sprite.rotation = random.real(0, 360);
      sprite.alpha = 0.9;
    }
  }

  void measure(benchmark::State& state, bool force = true) {
    timeOf(floor_);  // The first pictures upload textures and compile shaders.
    timeOf(scene_);
    std::vector<double> floors;
    std::vector<double> ratios;
    for ([[maybe_unused]] const auto iteration : state) {
      const Millis floor = timeOf(floor_);
      if (!force) timeOf(scene_);
      const Millis time = timeOf(scene_, force);
      state.SetIterationTime(time / 1s);
      floors.push_back(floor.count());
      ratios.push_back(time / floor);
    }
    state.counters["floor_ms"] = median(floors);
    state.counters["times_floor"] = median(ratios);
    state.counters["draw_calls"] = force ? renderer_.drawCalls() : 0;
  }

private:
  static double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
  }

  Millis timeOf(Group& shown, bool force = true) {
    floor_.visible = scene_.visible = false;
    shown.visible = true;
    const auto start = std::chrono::steady_clock::now();
    if (renderer_.draw(pixels, force)) glFinish();
    return std::chrono::steady_clock::now() - start;
  }

  TemporaryFolder art_;
  Driver driver_;
  OffscreenContext context_{pixels};
  Renderer renderer_{driver_.platform};
  Group& floor_ = driver_.platform.stage.root().addGroup();
  Group& scene_ = driver_.platform.stage.root().addGroup();
};

/// The budget for this one: 3.5 times the floor, in a handful of draw calls.
void sprites(benchmark::State& state) {
  Bench bench;
  bench.scatterSprites(bench.scene());
  bench.measure(state);
}

void spritesUnchanged(benchmark::State& state) {
  Bench bench;
  bench.scatterSprites(bench.scene());
  bench.measure(state, false);
}

void spritesInSnapshot(benchmark::State& state) {
  Bench bench;
  Snapshot& snapshot = bench.scene().add<Snapshot>(Size{2 * screen.width, 2 * screen.height});
  snapshot.alpha = 0.6;
  bench.scatterSprites(snapshot);
  bench.measure(state);
}

void opaqueBackground(benchmark::State& state) {
  Bench bench;
  bench.scene().add<Image>("wall.png").setPosition(middle);
  bench.measure(state);
}

void inTurnWithFloor(benchmark::internal::Benchmark* run) {
  run->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
}

BENCHMARK(sprites)->Apply(inTurnWithFloor);
BENCHMARK(spritesUnchanged)->Apply(inTurnWithFloor);
BENCHMARK(spritesInSnapshot)->Apply(inTurnWithFloor);
BENCHMARK(opaqueBackground)->Apply(inTurnWithFloor);

}  // namespace
}  // namespace jumblix

BENCHMARK_MAIN();
