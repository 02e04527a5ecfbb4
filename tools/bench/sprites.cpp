// What made-up pictures cost against the floor: a bench for the renderer alone.

#include <benchmark/benchmark.h>

#include "bench/figures.hpp"
#include "bench/floor.hpp"
#include "platform/core/random.hpp"
#include "platform/display/image.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/stage.hpp"

namespace jumblix::bench {
namespace {

constexpr Size screen{fullSize.width, fullSize.height};
constexpr Point middle{screen.width / 2, screen.height / 2};
constexpr int numSprites = 300;
constexpr double overdraw = 4;
constexpr int framesAcross = 4;

class Bench {
public:
  // The members exist by now, but nothing has been added to the scene, so the pictures are in the
  // folder before a sprite or image asks for them by name.
  Bench() : driver_({.profile = {.pixels = fullSize, .folders = {.resources = art_.path()}}}) {
    Bitmap screenful = discs(fullSize);
    // No pixel of the wall is left see-through, unlike the sprites, which are drawn at an alpha of
    // 0.9.
    for (Pixel& pixel : screenful.pixels) pixel.a = 255;
    screenful.savePng(art_.path() + "/wall.png");
    discs({framesAcross * discSide, framesAcross * discSide}).savePng(art_.path() + "/sheet.png");
  }

  Group& scene() { return scene_; }

  void scatterSprites(Group& group) {
    SheetLayout layout;
    // Frames are numbered row by row: frame 6 is in column 2 of row 1, so its centre is 2.5 and
    // 1.5 disc sides from the sheet's corner.
    for (int i = 0; i < framesAcross * framesAcross; ++i) {
      const int column = i % framesAcross;
      const int row = i / framesAcross;
      const Point centre = Point{column + 0.5, row + 0.5} * discSide;
      layout.frames.push_back(
          {.stored = Rect::around(centre, {discSide, discSide}), .size = {discSide, discSide}});
    }
    const ImageSheet sheet(driver_.platform, "sheet.png", layout);

    Random& random = driver_.platform.random;
    // The side at which all the squares together have `overdraw` times the area of the screen. On
    // 2000 by 1500 that is the root of 4 * 3,000,000 / 300, so 200; the margin is then half the
    // diagonal, about 141, which is enough at any rotation.
    const double side = std::sqrt(overdraw * screen.width * screen.height / numSprites);
    const double margin = side * std::numbers::sqrt2 / 2;  // Keeps all of each on the screen.
    for (int i = 0; i < numSprites; ++i) {
      auto& sprite = group.add<Sprite>(sheet, random.upTo(sheet.numFrames()));
      sprite.setSize({side, side});
      sprite.x = random.real(margin, screen.width - margin);
      sprite.y = random.real(margin, screen.height - margin);
      sprite.rotation = random.real(0, 360);
      sprite.alpha = 0.9;
    }
  }

  void measure(benchmark::State& state, bool force = true) {
    drawAndFinish(renderer_, fullSize);  // The first picture uploads textures and compiles shaders.
    std::vector<double> floors;
    std::vector<double> ratios;
    for ([[maybe_unused]] const auto iteration : state) {
      // The floor is timed anew just before each picture, so that a slow spell of the machine
      // tends to hit both and mostly cancels out in the ratio. The medians keep a few odd frames
      // from swaying the result.
      const Millis floor = floor_.draw();
      const Millis time = timeOf([&] { drawAndFinish(renderer_, fullSize, force); });
      // The library expects seconds, and dividing by 1s gives them as a plain number: 16 ms
      // becomes 0.016.
      state.SetIterationTime(time / 1s);
      floors.push_back(floor.count());
      ratios.push_back(time / floor);
    }
    state.counters["floor_ms"] = median(floors);
    state.counters["times_floor"] = median(ratios);
    state.counters["draw_calls"] = force ? renderer_.drawCalls() : 0;
  }

private:
  // The order matters: the driver is given the folder's path, and the scene belongs to the
  // driver's stage. Destruction runs the other way, so the folder goes last.
  TemporaryFolder art_;
  Driver driver_;
  OffscreenContext context_{fullSize};
  Renderer renderer_{driver_.platform};
  Floor floor_;
  Group& scene_ = driver_.platform.stage.root().addGroup();
};

/// The budget for this one: 3.5 times the floor, in a handful of draw calls.
void sprites(benchmark::State& state) {
  Bench bench;
  bench.scatterSprites(bench.scene());
  bench.measure(state);
}

// measure() has already drawn the scene once before timing, so unforced drawing meets a picture
// that has not changed.
void spritesUnchanged(benchmark::State& state) {
  Bench bench;
  bench.scatterSprites(bench.scene());
  bench.measure(state, false);
}

// The same scatter, placed in a snapshot of four times the screen's area instead of straight in
// the scene.
void spritesInSnapshot(benchmark::State& state) {
  Bench bench;
  auto& snapshot = bench.scene().add<Snapshot>(Size{2 * screen.width, 2 * screen.height});
  snapshot.alpha = 0.6;
  bench.scatterSprites(snapshot);
  bench.measure(state);
}

void opaqueBackground(benchmark::State& state) {
  Bench bench;
  bench.scene().add<Image>("wall.png").setPosition(middle);
  bench.measure(state);
}

// Manual time makes the library go by SetIterationTime, which leaves the floor's own time out. A
// fixed count spares it the trial runs that look for one, each of which would build a new Bench.
void inTurnWithFloor(benchmark::internal::Benchmark* run) {
  run->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
}

BENCHMARK(sprites)->Apply(inTurnWithFloor);
BENCHMARK(spritesUnchanged)->Apply(inTurnWithFloor);
BENCHMARK(spritesInSnapshot)->Apply(inTurnWithFloor);
BENCHMARK(opaqueBackground)->Apply(inTurnWithFloor);

}  // namespace
}  // namespace jumblix::bench

BENCHMARK_MAIN();
