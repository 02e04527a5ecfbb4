#pragma once

#include <optional>

#include "platform/core/callback.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/time.hpp"

namespace jumblix {

class Group;

/// The return swipes go out and back through the start point; the sling does one along each axis.
enum class Gesture { tap, swipe, swipeXReturn, swipeYReturn, swipeSling };

enum class SwipeDirection { right, left, down, up };

/// What onLoop may change for the runs that follow.
struct HelpChange {
  bool stop = false;
  std::optional<double> x;
  std::optional<double> y;
  std::optional<Millis> delay;
};

/// A demonstration: a series of runs, in each of which the hand shows up, makes its gesture, stays
/// a moment and fades.
struct HelpParams {
  static constexpr int endless = -1;

  double x = 0;  ///< Where the gesture starts, in `group`.
  double y = 0;
  Handle<Group> group;  ///< Where the hand is now, when left out.
  Gesture type = Gesture::tap;

  SwipeDirection subType = SwipeDirection::right;
  double dist = 500;
  std::optional<double> finX;  ///< Either takes the place of subType and dist; with both,
  std::optional<double> finY;  ///< the swipe is slanted.

  double distX = 500;  ///< Of the return swipes.
  double distY = 500;
  Millis intermStayDur = 50ms;  ///< At their turning point.

  std::optional<Millis>
      stayDur;                ///< 400 ms after a tap and 200 ms after the others, when left out.
  std::optional<Millis> dur;  ///< Of every move, whatever its length.
  double durRatio = 1;        ///< On the time that a move's length gives.

  Millis firstDelay = 1000ms;       ///< With 0, the first run starts inside startHelp.
  bool firstDelayAsNormal = false;  ///< The first run waits for `delay` too.
  Millis delay = 10s;               ///< From the end of a run to the start of the next.
  int loops = endless;

  // Any hook may stop the hand or start another demonstration. Runs count from 1.
  Callback<bool()> showOnCondition;  ///< A run for which it answers false goes unseen.
  Callback<> onLoopsStart;
  Callback<void(int run)> onLoopStart;
  Callback<HelpChange(int run)> onLoop;  ///< A run has ended and another is due.
  Callback<> onLoopsEnd;
};

struct StopHelpParams {
  /// Hides the hand at once, and puts it back into the game scene's own group unless keepInGroup.
  bool reset = false;
  bool keepInGroup = false;
  /// Without reset: stops only a demonstration of this kind.
  std::optional<Gesture> stopType;
};

}  // namespace jumblix
