/*
 * Starts single tweens on a node and keeps them in slots. Each operation works out its target, the
 * distance for a speed and its usual slot, then hands them to startTween, which starts the
 * platform tween and stores its task with the node or an ancestor. The functions that query or
 * cancel a slot find that holder in the same way, so they need the parentLvl that the tween was
 * started with.
 */
#include "foundation/tweens/tweens.hpp"

#include "foundation/maths/numbers.hpp"
#include "foundation/tweens/start_tween.hpp"
#include "platform/display/group.hpp"

namespace jumblix {
namespace {

constexpr Millis defaultDuration = 300ms;
constexpr Millis defaultColorDuration = 250ms;

Slot moveSlot(const TweenParams& params) {
  // Both coordinates, or neither, give Slot::move.
  if (params.x.has_value() == params.y.has_value()) return Slot::move;
  return params.x ? Slot::moveX : Slot::moveY;
}

bool isValid(Color color) {
  return std::min({color.r, color.g, color.b}) >= 0 && std::max({color.r, color.g, color.b}) <= 1;
}

}  // namespace

Millis durationOf(double distance, std::optional<Millis> dur, std::optional<double> spd) {
  return dur.value_or(spd ? setDuration(distance, *spd) : defaultDuration);
}

void startTween(Node& node, const TweenTargets& targets, double distance, Slot naturalSlot,
                const TweenParams& params) {
  if (node.removed()) return;

  const bool delayed = params.del > 0ms;
  // Only a delayed tween passes its start hook to the platform. Otherwise the hook runs at the end
  // of this call, when the slot already holds the tween.
  Task tween = node.platform().tweens.to(node, targets,
                                         {.time = durationOf(distance, params.dur, params.spd),
                                          .delay = params.del,
                                          .ease = params.ease,
                                          .onStart = delayed ? params.start : Callback<>(),
                                          .onComplete = params.func});
  if (Node* holder = objToStoreTrans(node, params.parentLvl)) {
    holder->transitions.hold(params.slot.value_or(naturalSlot), std::move(tween));
  }
  if (!delayed) params.start();
}

Task occupySlot(Node& node, Slot slot, int parentLvl) {
  Task task(node);
  // Without a holder the task is still returned, but no slot keeps it.
  if (Node* holder = objToStoreTrans(node, parentLvl)) holder->transitions.hold(slot, task);
  return task;
}

void moveXY(Node& node, const TweenParams& params) {
  // A missing coordinate adds no distance: from (2, 5) with x = 10 alone the way is 8 long. The
  // tween itself gets no target for that axis.
  const Point target{params.x.value_or(node.x), params.y.value_or(node.y)};
  startTween(node, {.x = params.x, .y = params.y}, findDistanceXY(node.position(), target),
             moveSlot(params), params);
}

void rotateObj(Node& node, const TweenParams& params) {
  const double target = params.rot.value_or(node.rotation);
  // The distance keeps its sign: from 90 to 0 it is -90.
  startTween(node, {.rotation = target}, target - node.rotation, Slot::rotation, params);
}

void scaleObj(Node& node, const TweenParams& params) {
  if (!params.sc && !params.xSc && !params.ySc) return;

  // A common scale overrides the single ones, and an axis without a target keeps its present
  // scale. Going from 1 to 1.5 on one axis counts as a distance of 5.
  const double xScale = params.sc.value_or(params.xSc.value_or(node.xScale));
  const double yScale = params.sc.value_or(params.ySc.value_or(node.yScale));
  startTween(node, {.xScale = xScale, .yScale = yScale},
             tenths * std::hypot(xScale - node.xScale, yScale - node.yScale), Slot::scale, params);
}

void gradualAlpha(Node& node, const TweenParams& params) {
  const double target = inRange(params.alpha.value_or(node.alpha), 0, 1);
  startTween(node, {.alpha = target}, tenths * (target - node.alpha), Slot::alpha, params);
}

void gradualColor(Graphic& graphic, const TweenParams& params) {
  TweenParams timed = params;
  // As the duration is now set, neither spd nor the distance of 0 has a say.
  timed.dur = params.dur.value_or(defaultColorDuration);
  startTween(graphic, {.fill = isValid(params.color) ? params.color : white}, 0, Slot::color,
             timed);
}

Node* objToStoreTrans(Node& node, int parentLvl) {
  Node* holder = node.removed() ? nullptr : &node;
  // Level 0 is the node itself and 2 its grandparent; running out of parents gives null.
  for (int level = 0; holder && level < parentLvl; ++level) holder = holder->parent();
  return holder;
}

bool transActive(Node& node, Slot slot, int parentLvl) {
  const Node* holder = objToStoreTrans(node, parentLvl);
  return holder && holder->transitions.busy(slot);
}

void cancelTrans(Node& node, Slot slot, int parentLvl) {
  if (Node* holder = objToStoreTrans(node, parentLvl)) holder->transitions.cancel(slot);
}

}  // namespace jumblix
