/*
 * Replaces the game's `runFrame`, so that whatever steps the game also draws it. While measuring,
 * each frame draws the floor, steps the logic, draws the picture and then uses the spare time,
 * each timed apart. Outside a measurement only one frame in 20 is drawn. `report` then sets the
 * times against the floor's median.
 */
#include "bench/meter.hpp"

#include <fmt/core.h>

#include "bench/figures.hpp"

namespace jumblix::bench {
namespace {

/// Often enough to bring every texture into memory that play would, and quick.
constexpr int framesPerIdlePicture = 20;
constexpr double slowestTimesFloor = 5;

}  // namespace

// At least one frame must have been drawn, since the median of an empty list throws. With a floor
// of 2.5 ms, a median frame of 6 ms prints as 2.4 times the floor.
void report(const Place& place, const std::vector<FrameCost>& frames) {
  std::vector<double> floors;
  std::vector<double> drawn;  // Frames without a new picture would flatter the median.
  std::vector<double> logic;
  for (const FrameCost& frame : frames) {
    floors.push_back(frame.floor.count());
    logic.push_back(frame.logic.count());
    if (frame.drawn) drawn.push_back(frame.whole().count());
  }
  const double floor = median(floors);
  printHeading(fmt::format("{}: {} of {} frames drawn, the floor {:.2f} ms", place.name,
                           drawn.size(), frames.size(), floor));
  print({"frame, median", median(drawn) / floor, "x floor", place.timesFloor});
  print({"frame, 99th percentile", percentile(drawn, 0.99) / floor, "x floor", slowestTimesFloor});
  print({"logic, median", median(logic), "ms", place.logic});
  print({"logic, 99th percentile", percentile(logic, 0.99), "ms"});
}

Meter::Meter(Driver& game) : game_(game) {
  drawNowAndThen();
}

Meter::~Meter() {
  // Captures the runtime and not `this`, because the game goes on using the function after the
  // meter is gone.
  game_.runFrame = [&runtime = game_.runtime] { runtime.step(); };
}

std::vector<FrameCost> Meter::measure(const std::function<void()>& play, Floor* floor) {
  // Pays for changes made before the measurement, which would otherwise fall on its first frame.
  draw();
  std::vector<FrameCost> frames;
  game_.runFrame = [&] {
    const Millis floorTime = floor ? floor->draw() : Millis{};
    const Millis logic = timeOf([this] { game_.runtime.step(); });
    FrameCost& frame = frames.emplace_back(draw());
    frame.logic = logic;
    frame.floor = floorTime;
    // Comes after `logic` is set, as `whole` adds it to the picture's time.
    frame.spare = useSpareTime(frame.whole());
  };
  play();
  // The measuring function refers to the local `frames`, so it must be replaced before this
  // returns.
  drawNowAndThen();
  return frames;
}

FrameCost Meter::draw() {
  const PixelSize pixels = game_.platform.device.profile().pixels;
  FrameCost cost;
  cost.picture = timeOf([&] { cost.drawn = drawAndFinish(renderer_, pixels); });
  return cost;
}

void Meter::drawNowAndThen() {
  game_.runFrame = [this, frame = 0]() mutable {
    game_.runtime.step();
    if (++frame % framesPerIdlePicture != 0) return;
    draw();
    // Makes up for the spare time of all 20 frames at once, taking each to have spent half its
    // time.
    for (int i = 0; i < framesPerIdlePicture; ++i) useSpareTime(frameTime / 2);
  };
}

Millis Meter::useSpareTime(Millis spent) {
  // Sets the frame's start back by what it spent, so the time taken by the floor does not shorten
  // what is left.
  const FramePacer pacer(now() - spent);
  return timeOf([&] { ahead_.use(pacer, now, [this] { return renderer_.prepareAhead(); }); });
}

}  // namespace jumblix::bench
