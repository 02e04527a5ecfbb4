/*
 * Draws markers and runs test tweens that make a node's anchor visible, and prints values to the
 * log.
 */
#include "foundation/display/debugging.hpp"

#include "foundation/display/placement.hpp"
#include "foundation/tweens/loops.hpp"
#include "platform/display/stage.hpp"

namespace jumblix {

// The square is placed once in the stage's root, so it does not follow a node that moves later.
// For a node without a parent it sits at the root's origin.
Rectangle& viewReferencePoint(const Node& node, double size) {
  Group& root = node.platform().stage.root();
  auto& square = root.add<Rectangle>(XYLocalToGroup(node, root), Size{size, size});
  square.fill = {1, 0, 0};
  return square;
}

Circle& testAnchorPoint(Group& group, double radius, Color color, double alpha) {
  auto& circle = group.add<Circle>(Point{}, radius);
  circle.fill = color;
  circle.alpha = alpha;
  return circle;
}

void checkRotPoint(Node& node, double angle) {
  rotateLoop(node, {.value1 = -angle, .value2 = angle, .dur = 1500ms, .slot = Slot::none});
}

void scaleToCenter(Node& node) {
  // The delay leaves the full size in view for a moment, for comparison.
  scaleObj(node, {.sc = 0.05, .dur = 1500ms, .del = 1200ms, .slot = Slot::none});
}

void printValue(const Platform& platform, std::initializer_list<LogItem> values) {
  mOut(platform, "----Printing value or table----");
  for (const LogItem& value : values) mOut(platform, value.text);
}

}  // namespace jumblix
