/*
 * Drags a node's physics body with a touch joint. A BodyDrag is built anew for each touch event,
 * so whatever must last from one event to the next lives in the node's attachments: the drag, the
 * grab and the body record. The start attaches the joint and may turn the node in the hand, moves
 * shift the joint's target, and the release removes the joint and gives the body back its own
 * rotation setting.
 */
#include "foundation/display/attachments.hpp"
#include "foundation/display/placement.hpp"
#include "foundation/maths/angles.hpp"
#include "foundation/physics/bodies.hpp"
#include "foundation/touch/grabbing.hpp"
#include "foundation/touch/valid_regions.hpp"
#include "foundation/tweens/tweens.hpp"

namespace jumblix {
namespace {

constexpr Millis grabTurnTime = 250ms;
constexpr double quarterTurn = 90;

/// Handles one event. Any hook may take the node's body, its drag or the node itself away.
class BodyDrag {
public:
  BodyDrag(Node& node, const DragParams& params)
      : node_(node),
        params_(params),
        drag_(draggable(node)),
        grab_(grabOf(node)),
        record_(bodyRecordOf(node)),
        regions_(node.attached<ValidRegions>()) {}

  bool begin(const TouchEvent& event) {
    if (!mayBegin(event.position)) return false;
    drag_.touchBegan(event.position);
    // Fetched only after touchBegan, whose hook may have taken the body away.
    Body* body = node_.body();
    if (!body) return false;

    holdWith(node_, event.id);
    body->setActive(true);
    stopBody(*body);
    if (regions_ && !params_.keepCorrPosOnTouch) regions_->corrPos = false;
    pickUp(node_, params_.keepTransitions ? CancelTweens::moves : CancelTweens::all,
           params_.touchGr);

    // Goes before turnInHand, which needs the new joint and the parents' offset and may replace
    // the joint offset that is cleared here.
    attachJoint(event.position);
    if (!grab_.disableTouchRotAndGrab) turnInHand(*body, event.position);
    if (regions_) regions_->grab();
    return true;
  }

  void move(Point finger) {
    // Copied before checkObjValidPos runs, so that moveFrom can compare the old place with the new
    // one.
    const std::optional<int> before = regions_ ? regions_->validPos : std::nullopt;
    if (regions_) regions_->checkObjValidPos();
    drag_.tempJoint.setTarget(targetFor(finger));
    drag_.touchMoved(finger);
    // The touchMoved hook may have ended the drag, so the focus is asked again.
    if (regions_ && drag_.isFocus()) regions_->moveFrom(before, [this] { release(std::nullopt); });
  }

  void release(std::optional<Point> finger) {
    node_.releaseFocus();
    // The finger and the joint are cleared before touchEnd, so its hook finds the drag already
    // over.
    drag_.finger.reset();
    drag_.tempJoint.remove();

    // Read before drop, so the hook learns how things stood before this placement. Without regions
    // it is true each time.
    const bool firstTimePlaced = !regions_ || !regions_->beenPlacedOnce;
    if (regions_) regions_->drop();
    if (Body* body = node_.body()) body->setFixedRotation(record_.fixRot);
    drag_.touchEnd({finger, firstTimePlaced});
  }

private:
  bool mayBegin(Point finger) {
    if (!drag_.mayStartAt(finger)) return false;
    // A node that still has the focus, touched by a finger outside its bounds, has its old touch
    // stopped and the new one refused.
    if (drag_.isFocus() && !pointInObjBounds(finger, node_)) {
      forceStopTouch(node_);
      return false;
    }
    return !drag_.touchBeganCondition || drag_.touchBeganCondition();
  }

  void attachJoint(Point finger) {
    grab_.parentsOffset = parentsOffset(node_);
    grab_.jointOffset = {};
    const Point grip = finger - grab_.parentsOffset;
    // Remembered for axis drags, where targetFor keeps one coordinate at this value.
    grab_.held = grip + grab_.touchOffset;

    TouchJoint& joint = drag_.tempJoint;
    joint.remove();
    joint = node_.platform().physics.addTouchJoint(node_, grip);
    if (grab_.touchJointMaxForce) joint.setMaxForce(*grab_.touchJointMaxForce);
    if (params_.dampingRatio) joint.setDampingRatio(*params_.dampingRatio);
  }

  void turnInHand(Body& body, Point finger) {
    // A customGrabRot of 0 counts too, since only its presence is asked.
    if (grab_.customGrabRot || grab_.square) record_.fixRotTouched = true;
    body.setFixedRotation(record_.fixRotTouched);
    cancelTrans(node_, Slot::stick);

    const double rotation = record_.fixRotTouched ? grabRotation() : node_.rotation;
    if (grab_.grabPointX || grab_.grabPointY) {
      grab_.jointOffset = grabPointOffset(finger, rotation);
      // The joint was made with its target at the grip, so it is moved at once and does not wait
      // for the first move.
      drag_.tempJoint.setTarget(targetFor(finger));
    }
    if (record_.fixRotTouched) rotateObj(node_, {.rot = rotation, .dur = grabTurnTime});
  }

  double grabRotation() const {
    if (grab_.square) return closestRot(node_.rotation, quarterTurn);
    return closestRot(node_.rotation, fullTurn) + grab_.customGrabRot.value_or(0);
  }

  /// From the finger to the grab point, once the node has turned.
  Point grabPointOffset(Point finger, double rotation) const {
    // A coordinate without a grab point keeps the touched one, so it adds no offset in the node's
    // own axes.
    const Point touched = node_.contentToLocal(finger);
    const Point point{grab_.grabPointX.value_or(touched.x), grab_.grabPointY.value_or(touched.y)};
    // The node is put at its final rotation just to measure and then put back, because rotateObj
    // turns it there over time. With grabPointX 0, a touch at local x 30 and no rotation or scale,
    // the offset is -30. targetFor subtracts it, so the touched spot goes 30 to the right and
    // local x 0 comes under the finger.
    const double actual = std::exchange(node_.rotation, rotation);
    const Point offset = node_.localToContent(point) - node_.localToContent(touched);
    node_.rotation = actual;
    return offset;
  }

  Point targetFor(Point finger) const {
    Point target = finger - grab_.parentsOffset - grab_.jointOffset;
    if (params_.axis == Axis::x) target.y = grab_.held.y;
    if (params_.axis == Axis::y) target.x = grab_.held.x;
    return target;
  }

  Node& node_;
  const DragParams& params_;
  Draggable& drag_;
  Grab& grab_;
  BodyRecord& record_;
  ValidRegions* regions_;
};

}  // namespace

Grab& grabOf(Node& node) {
  return attachmentOf<Grab>(node);
}

bool onTouchDrag(Node& node, const TouchEvent& event, const DragParams& params) {
  if (node.removed()) return false;

  BodyDrag drag(node, params);
  if (event.phase == TouchPhase::began) return drag.begin(event);
  // Events from fingers other than the one holding the node change nothing, yet the result is
  // still true.
  if (draggable(node).finger == event.id) {
    event.released() ? drag.release(event.position) : drag.move(event.position);
  }
  return true;
}

}  // namespace jumblix
