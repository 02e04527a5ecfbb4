/*
 * Moves a node by writing its position straight from the finger, and holds the steps that drags
 * share: claiming a finger, stopping tweens, stopping a body and ending a drag by force. The state
 * sits in the Draggable attached to the node, whose `finger` decides which events count. A began
 * event records that finger and the grab offset; later events with the same id move the node or
 * end the drag, and those of another finger change nothing.
 */
#include "foundation/touch/drag.hpp"

#include "foundation/display/attachments.hpp"
#include "foundation/display/order.hpp"
#include "foundation/touch/buttons.hpp"
#include "foundation/touch/grabbing.hpp"
#include "foundation/touch/valid_regions.hpp"

namespace jumblix {
namespace {

/// Should the limits cross, the maximum wins.
double limited(double value, std::optional<double> min, std::optional<double> max) {
  // A missing limit falls back to the value itself and so has no effect. With a minimum of 10 and
  // a maximum of 5, a value of 7 becomes 10 and then 5.
  value = std::max(value, min.value_or(value));
  return std::min(value, max.value_or(value));
}

void follow(Node& moving, Draggable& drag, Point finger, const SimpleDragParams& params) {
  const Point before = moving.position();
  const Point wanted = finger - drag.grab;
  // With no axis given, both comparisons hold and both coordinates follow. A locked coordinate is
  // not clamped either.
  if (params.axis != Axis::y) moving.x = limited(wanted.x, params.xMin, params.xMax);
  if (params.axis != Axis::x) moving.y = limited(wanted.y, params.yMin, params.yMax);
  // Taken after the limits are applied, so it is zero while the node is pressed against one.
  drag.dragMove = moving.position() - before;
}

}  // namespace

bool Draggable::mayStartAt(Point point) const {
  return touchableArea(point, includeRects, excludeRects);
}

void Draggable::clearHooks() {
  touchBeganCondition = {};
  touchBegan = {};
  touchMoved = {};
  touchEnd = {};
}

void Draggable::release() {
  clearHooks();
  finger.reset();
  tempJoint.remove();
}

Draggable& draggable(Node& node) {
  return attachmentOf<Draggable>(node);
}

bool isFocus(const Node& node) {
  const auto* drag = node.attached<Draggable>();
  return drag && drag->isFocus();
}

void holdWith(Node& node, FingerID finger, bool takeFocus) {
  const std::optional<FingerID> previous = std::exchange(draggable(node).finger, finger);
  if (!takeFocus) return;
  // The old focus goes before the new one is taken, so a finger that is both old and new still
  // ends up with it.
  if (previous) node.releaseFocus(previous);
  node.takeFocus(finger);
}

void pickUp(Node& node, CancelTweens cancel, const Handle<Group>& touchGr) {
  if (cancel == CancelTweens::all) node.transitions.cancelAll();
  if (cancel == CancelTweens::moves) {
    for (const Slot slot : {Slot::move, Slot::moveX, Slot::moveY}) node.transitions.cancel(slot);
  }
  if (touchGr) reorderGroup(node, *touchGr);
}

void stopBody(Body& body) {
  body.setLinearVelocity({});
  body.setAngularVelocity(0);
}

bool onTouchDragSimple(Node& node, const TouchEvent& event, const SimpleDragParams& params) {
  if (node.removed()) return false;
  Draggable& drag = draggable(node);
  Node& moving = params.obj ? **params.obj : node;

  if (event.phase == TouchPhase::began) {
    if (!drag.mayStartAt(event.position)) return false;
    drag.touchBegan(event.position);
    // The hook may have removed the node. The touch still counts as taken, but no drag begins.
    if (node.removed()) return true;

    holdWith(node, event.id, !params.skipStageFocus);
    pickUp(moving, params.cancel, params.touchGr);
    // A finger at 110 on a node at 100 gives 10, so a move to 150 puts the node at 140 and it
    // doesn't jump to the finger.
    drag.grab = event.position - moving.position();
    drag.dragMove = {};
  } else if (drag.finger == event.id && event.released()) {
    if (!params.skipStageFocus) node.releaseFocus(event.id);
    // Cleared before the hook runs, so touchEnd already finds isFocus false.
    drag.finger.reset();
    drag.touchEnd({.at = event.position});
  } else if (drag.finger == event.id) {
    follow(moving, drag, event.position, params);
    drag.touchMoved(event.position);
  }
  return true;
}

void forceStopTouch(Node& node, ForceStopParams params) {
  if (!isFocus(node)) return;

  Draggable& drag = draggable(node);
  // Only a drag that pulls by a joint has its body stopped; a simple drag leaves the velocity
  // alone.
  if (Body* body = node.body(); body && drag.tempJoint) {
    drag.tempJoint.remove();
    if (!params.keepVelocity) stopBody(*body);
  }
  node.releaseFocus();
  drag.finger.reset();
  if (auto* regions = node.attached<ValidRegions>()) regions->interrupt();
  if (params.callTouchEnd) drag.touchEnd({});
}

}  // namespace jumblix
