#pragma once

#include <functional>
#include <optional>

#include "foundation/maths/axis.hpp"
#include "foundation/maths/numbers.hpp"
#include "foundation/tweens/tweens.hpp"

// A loop is a chain of tweens, its legs, in one slot. Stopping or taking that slot ends the loop
// where it is, without its `func`.
//
//   rotateLoop(oven, {.value1 = -2, .value2 = 2, .decr = 1, .dur = 80ms});
namespace jumblix {

enum class LoopEnd { value1, value2 };
enum class LoopStep { goOn, exitLoop };

struct LoopParams {
  double value1 = 0;
  double value2 = 0;
  /// Where the first leg goes. Every other leg goes to the farther end; on a tie, to `value2`.
  std::optional<LoopEnd> startValue;
  std::optional<int> times;  ///< Legs; endless when left out. Narrowing does not count them.

  // Moves and rotations only.
  /// Narrowing: after every two legs both ends move this far inwards, until they have crossed.
  double decr = 0;
  std::optional<double> startDecrRatio;  ///< Narrowing waits for this share of `times`.
  double decrDurRatio = 1;               ///< Each narrowing multiplies the duration by it.
  /// At the end a move glides there, at `spd` or else 10, and a rotation jumps there.
  std::optional<double> restoreTo;

  // Scales only.
  std::optional<Axis> scaleAxis;  ///< Both when left out.
  /// With either, the loop ends with a tween of 150 ms to them.
  std::optional<double> restoreToScaleX;
  std::optional<double> restoreToScaleY;
  bool dontCancelTransAtEnd = false;  ///< Without them, the slot stays busy after the end.

  std::optional<Millis> dur;  ///< Of a leg; else by `spd`, else 300 ms.
  std::optional<double> spd;  ///< Per 100 ms: units, degrees, tenths of alpha, hundredths of scale.
  Millis del = 0ms;           ///< Before the first leg.
  Ease ease = Ease::linear;   ///< moveXLoop and alphaLoop are linear all the same.
  std::optional<Slot> slot;   ///< Else the one that the operation names.
  int parentLvl = 0;
  Callback<> start;                      ///< When the first leg starts.
  Callback<LoopStep(int leg)> loopFunc;  ///< After every leg; told 1 and 2 in turn.
  Callback<> func;                       ///< When the loop has ended by its own rules.
};

/// In Slot::moveX.
void moveXLoop(Node& node, LoopParams params);
/// In Slot::moveY.
void moveYLoop(Node& node, LoopParams params);
/// In Slot::rotation.
void rotateLoop(Node& node, LoopParams params);
/// In Slot::scale.
void scaleLoop(Node& node, LoopParams params);
/// In Slot::alpha.
void alphaLoop(Node& node, LoopParams params);

struct SpinParams {
  Direction dir = Direction::decr;  ///< `incr` is clockwise.
  std::optional<Millis> dur;        ///< Of a turn.
  std::optional<double> spd;
  Millis del = 0ms;
  Slot slot = Slot::rotation;
  int parentLvl = 0;
};

void rotateInfinitely(Node& node, const SpinParams& params);

struct SwingParams {
  double value1 = 0;
  std::optional<double> value2;  ///< Else the opposite of `value1`.
  std::optional<double> center;  ///< Else the middle of the two.
  std::optional<int> times;      ///< Whole swings; endless when left out.
  Millis dur = 400ms;            ///< Of a quarter swing.
  Millis del = 0ms;
  Slot slot = Slot::rotation;
  int parentLvl = 0;
  Callback<> loopFunc;  ///< At the start and at the half of each swing.
  Callback<> func;
};

/// A pendulum: out to `value1`, back to the centre, out to `value2` and back again.
void swingLoop(Node& node, SwingParams params);

/// Of each pair, the first value alone is fixed, and both make a range to draw from for each pass.
struct CrossingParams {
  Direction dir = Direction::incr;  ///< `incr` is from left to right.
  double spd1 = 0;
  std::optional<double> spd2;
  Millis del1 = 0ms;
  std::optional<Millis> del2;
  std::optional<double> y1;
  std::optional<double> y2;
  double safeArea = 20;             ///< How far beyond the visible edges a pass starts and ends,
  Callback<double()> getLeftLimit;  ///< unless these say where.
  Callback<double()> getRightLimit;
  bool randFlip = false;
  bool keepStartValues = false;  ///< The first pass starts where the node is, after `del`.
  Millis del = 0ms;
  Slot slot = Slot::moveX;  ///< Without one there is a single pass.
  int parentLvl = 0;
  Callback<LoopStep()> loopFunc;  ///< After every pass.
  Callback<> func;
};

/// Crosses the screen again and again.
void moveXAndReappearLoop(Node& node, CrossingParams params);

}  // namespace jumblix
