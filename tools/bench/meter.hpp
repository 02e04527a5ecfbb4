#pragma once

#include <functional>
#include <vector>

#include "bench/floor.hpp"
#include "platform/host/frame_pacer.hpp"

namespace jumblix::bench {

struct FrameCost {
  Millis logic{};
  Millis picture{};
  bool drawn = false;  ///< False when the picture had not changed.
  Millis spare{};      ///< Spent on textures that are yet to be seen.
  Millis floor{};      ///< Drawn just before, if one was given.

  Millis whole() const { return logic + picture; }
};

/// Where frames are measured, and their budgets.
struct Place {
  std::string_view name;
  double timesFloor = 3;
  double logic = 1;  ///< Milliseconds.
};

/// Their median and slowest, beside the floor drawn with each.
void report(const Place& place, const std::vector<FrameCost>& frames);

/// Gives a game the pictures that it would have in a window, and times its frames.
class Meter {
public:
  /// A context of the game's size must be current. The game must outlive it.
  explicit Meter(Driver& game);
  ~Meter();

  /// Every frame of `play`, each with its picture.
  std::vector<FrameCost> measure(const std::function<void()>& play, Floor* floor = nullptr);
  /// Without running a frame.
  FrameCost draw();

private:
  void drawNowAndThen();
  /// What is left of a frame's time, as the window does. Answers how long that took.
  Millis useSpareTime(Millis spent);

  Driver& game_;
  Renderer renderer_{game_.platform};
  SpareTime ahead_;
};

}  // namespace jumblix::bench
