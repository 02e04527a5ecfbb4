/*
 * Scales a node on a press and springs it back on the release, with tweens made by scaleObj. A
 * press attaches the empty Pressed marker and a release acts only if it finds that marker, which
 * it removes. With pressReleaseTogether the press chains both halves of the bounce and sets no
 * marker. Marker and focus belong to the touched node, even when another one is scaled.
 */
#include "foundation/touch/feedback.hpp"

#include "foundation/maths/numbers.hpp"
#include "foundation/tweens/tweens.hpp"

namespace jumblix {
namespace {

constexpr Millis springTime = 1000ms;
constexpr Millis pushTime = 160ms;
constexpr Millis catchUpTime = 80ms;
/// A press that has grown less than this share is completed before it springs back.
constexpr double fullPress = 0.8;

struct Pressed : Attachment {};

// Null when animObj is given but its handle yields no node; press and release then scale nothing.
Node* animatedNode(Node& node, const FeedbackParams& params) {
  return params.animObj ? params.animObj->get() : &node;
}

// The callback owns `next`, because it runs long after the function that built the tween has
// returned.
Callback<> thenScale(Node& node, TweenParams next) {
  return {node, [&node, next = std::move(next)] { scaleObj(node, next); }};
}

void grow(Node& node, const FeedbackParams& params) {
  if (params.instant) return node.setScale(params.sc);

  TweenParams spring{.sc = params.sc,
                     .dur = params.dur.value_or(springTime),
                     .ease = params.ease.value_or(Ease::outElastic)};
  if (!params.pressReleaseTogether) return scaleObj(node, spring);

  // The same spring, now aimed at the normal size, follows the push. By default that is 160 ms and
  // then 1000 ms; a given `dur` of 300 applies to both halves.
  spring.sc = params.normalSc;
  scaleObj(node, {.sc = params.sc,
                  .dur = params.dur.value_or(pushTime),
                  .ease = params.ease.value_or(Ease::outQuad),
                  .func = thenScale(node, spring)});
}

// How much of the way from normalSc to sc is done, judged by xScale alone. The bounds are sorted,
// so a press that shrinks the node needs the inverted mapping.
double pressProgress(const Node& node, const FeedbackParams& params) {
  const auto [low, high] = std::minmax(params.normalSc, params.sc);
  const Mapping mapping = params.sc < params.normalSc ? Mapping::inverted : Mapping::straight;
  return twoDistMatch(node.xScale, low, high, 0, 1, mapping);
}

void springBack(Node& node, const FeedbackParams& params) {
  if (params.instant) return node.setScale(params.normalSc);

  const TweenParams spring{.sc = params.normalSc,
                           .dur = params.durEnd.value_or(params.dur.value_or(springTime)),
                           .ease = params.easeEnd.value_or(params.ease.value_or(Ease::outElastic))};
  // After a quick tap from 1 towards 1.2 that got to 1.1, the share is 0.5, so the node first
  // reaches 1.2 in 80 ms and then springs back. Otherwise the bounce would hardly show.
  if (pressProgress(node, params) >= fullPress) return scaleObj(node, spring);
  scaleObj(node, {.sc = params.sc,
                  .dur = catchUpTime,
                  .ease = Ease::outQuad,
                  .func = thenScale(node, spring)});
}

void press(Node& node, std::optional<FingerID> finger, const FeedbackParams& params) {
  // The condition is asked first because it may itself remove the node.
  if ((params.beganCondition && !params.beganCondition()) || node.removed()) return;

  const bool held = !params.pressReleaseTogether;
  // Set before the scaled node is looked up, so the press counts as held even when there is
  // nothing to scale.
  if (held) node.attach<Pressed>();
  Node* animated = animatedNode(node, params);
  if (!animated) return;

  if (held && finger) node.takeFocus(*finger);
  grow(*animated, params);
  params.addCustomPress();
}

}  // namespace

void addTouchFeedback(Node& node, FeedbackParams params) {
  // Read here because `params` is moved into the handler below.
  const bool paused = params.skipListener;
  node.touch.set(node, [&node, params = std::move(params)](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) touchFeedbackPress(node, event, params);
    if (event.released()) touchFeedbackRelease(node, event, params);
    return params.disableTouchesBelow;
  });
  if (paused) node.touch.pause();
}

void touchFeedbackPress(Node& node, const TouchEvent& event, const FeedbackParams& params) {
  press(node, event.id, params);
}

void touchFeedbackPress(Node& node, const FeedbackParams& params) {
  press(node, std::nullopt, params);
}

void touchFeedbackRelease(Node& node, const TouchEvent& event, const FeedbackParams& params) {
  if (!touchFeedbackOn(node) || params.pressReleaseTogether) return;

  // Removed before the lookup, so no marker stays behind when the scaled node is gone.
  node.detach<Pressed>();
  Node* animated = animatedNode(node, params);
  if (!animated) return;

  node.releaseFocus(event.id);
  springBack(*animated, params);
  params.addCustomRelease();
}

bool touchFeedbackOn(const Node& node) {
  return node.attached<Pressed>() != nullptr;
}

}  // namespace jumblix
