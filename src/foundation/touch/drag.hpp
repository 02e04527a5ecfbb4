#pragma once

#include <optional>
#include <vector>

#include "foundation/maths/axis.hpp"
#include "platform/display/group.hpp"
#include "platform/physics/physics.hpp"

// A node's own touch handler calls a drag with every phase, and the drag answers through hooks:
//
//   draggable(glass).touchEnd = {life_, [this](const DragEnd&) { putDown(); }};
//   glass.touch.set(life_, [&glass](const TouchEvent& event) { return onTouchDrag(glass, event);
//   });
//
// One finger drags a node at a time. A second one that lands on it takes over.
namespace jumblix {

struct DragEnd {
  std::optional<Point> at;       ///< Left out when it was not the finger that ended the drag.
  bool firstTimePlaced = false;  ///< The node had never stuck to a valid region before.
};

/// A node's hooks and the state of its drag. Points are in content units.
struct Draggable : Attachment {
  /// Where a drag may start; see touchableArea.
  std::vector<Handle<Node>> includeRects;
  std::vector<Handle<Node>> excludeRects;
  Callback<bool()> touchBeganCondition;  ///< Asked by onTouchDrag only.
  Callback<void(Point)> touchBegan;
  Callback<void(Point)> touchMoved;
  Callback<void(const DragEnd&)> touchEnd;

  /// Whether a finger holds the node.
  bool isFocus() const { return finger.has_value(); }
  bool mayStartAt(Point point) const;
  void clearHooks();
  void release() override;

  std::optional<FingerID> finger;
  TouchJoint tempJoint;  ///< Of onTouchDrag.
  Point grab;            ///< Of onTouchDragSimple: the finger less the node's position,
  Point dragMove;        ///< and what the last move changed.
};

/// Made when it is first asked for. It goes when the node is quieted or removed.
Draggable& draggable(Node& node);

/// Whether a finger drags the node.
bool isFocus(const Node& node);

/// Which of its tweens a node loses when it is grabbed.
enum class CancelTweens { all, moves, none };

struct SimpleDragParams {
  std::optional<Handle<Node>> obj;  ///< What moves, when that is not the touched node.
  std::optional<Axis> axis;         ///< Both when left out.
  std::optional<double> xMin;
  std::optional<double> xMax;
  std::optional<double> yMin;
  std::optional<double> yMax;
  CancelTweens cancel = CancelTweens::all;
  Handle<Group> touchGr;  ///< It is moved to the front of this group when grabbed.
  bool skipStageFocus = false;
};

/// Puts any node under the finger. False only when the touch may not start there.
bool onTouchDragSimple(Node& node, const TouchEvent& event, const SimpleDragParams& params = {});

/// How a body is held; see grabOf.
struct Grab : Attachment {
  std::optional<double> touchJointMaxForce;
  Point touchOffset;  ///< Added to the held coordinate of a drag along one axis.
  /// It turns to the nearest whole turn plus this, or with `square` to the nearest quarter turn.
  std::optional<double> customGrabRot;
  bool square = false;
  bool disableTouchRotAndGrab = false;
  /// A point of the node that is brought under the finger, on the axes that are given.
  std::optional<double> grabPointX;
  std::optional<double> grabPointY;

  // Of the drag that goes on. The joint aims at the finger less the two offsets.
  Point parentsOffset;
  Point jointOffset;
  Point held;  ///< What the joint aims at on an axis that is locked.
};

/// Made when it is first asked for.
Grab& grabOf(Node& node);

struct DragParams {
  std::optional<Axis> axis;      ///< Both when left out.
  bool keepTransitions = false;  ///< Only its moves are cancelled.
  Handle<Group> touchGr;         ///< It is moved to the front of this group when grabbed.
  bool keepCorrPosOnTouch = false;
  std::optional<double> dampingRatio;
};

/// Pulls a node's body along by a touch joint, so that it collides on the way and can be thrown.
/// False when the drag is refused.
bool onTouchDrag(Node& node, const TouchEvent& event, const DragParams& params = {});

struct ForceStopParams {
  bool callTouchEnd = false;
  bool keepVelocity = false;
};

/// Ends either kind of drag at once. Nothing happens when there is none.
void forceStopTouch(Node& node, ForceStopParams params = {});

}  // namespace jumblix
