#pragma once

#include <initializer_list>
#include <optional>

#include "platform/core/color.hpp"
#include "platform/display/graphic.hpp"
#include "platform/time/easing.hpp"

// A tween started in a slot stops the one that the slot held, at once and even if it has a delay.
// A stopped tween runs no hook. One that runs its course frees its slot and then calls `func`.
// On a removed node nothing starts.
//
//   moveXY(plate, {.x = 10, .dur = 300ms, .ease = Ease::outQuad, .func = {life_, [this] { ... }}});
namespace jumblix {

struct TweenParams {
  // The target, of which each operation reads its own.
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> rot;
  std::optional<double> sc;  ///< Of both axes.
  std::optional<double> xSc;
  std::optional<double> ySc;
  std::optional<double> alpha;
  Color color = white;

  std::optional<Millis> dur;  ///< Else by `spd`, else 300 ms.
  std::optional<double> spd;  ///< Per 100 ms: units, degrees, or tenths of scale or alpha.
  Millis del = 0ms;
  Ease ease = Ease::linear;
  std::optional<Slot> slot;  ///< Else the one that the operation names.
  int parentLvl = 0;         ///< The slot is that of the ancestor so many levels up.
  Callback<> start;          ///< Without a delay, inside the call.
  Callback<> func;
};

/// In Slot::moveX when only `x` is given, in Slot::moveY when only `y` is, else in Slot::move.
void moveXY(Node& node, const TweenParams& params);
/// In Slot::rotation.
void rotateObj(Node& node, const TweenParams& params);
/// In Slot::scale. Without a target it does nothing at all.
void scaleObj(Node& node, const TweenParams& params);
/// In Slot::alpha.
void gradualAlpha(Node& node, const TweenParams& params);
/// In Slot::color, and over 250 ms unless `dur` is given. A colour out of range counts as white.
void gradualColor(Graphic& graphic, const TweenParams& params);

/// Whose slots a tween takes: null for a removed node, and where the tree is not that deep.
Node* objToStoreTrans(Node& node, int parentLvl = 0);
/// Also while the tween waits out its delay.
bool transActive(Node& node, Slot slot, int parentLvl = 0);
void cancelTrans(Node& node, Slot slot, int parentLvl = 0);

inline void cancelAllTrans(Node& node, std::initializer_list<Slot> keep = {}) {
  node.transitions.cancelAll(keep);
}

}  // namespace jumblix
