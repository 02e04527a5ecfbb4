/*
 * Converts positions between nodes, groups and content coordinates, and relates anchors to
 * distances from a node's centre. The conversions go through content coordinates, while
 * parentsOffset merely adds up positions.
 */
#include "foundation/display/placement.hpp"

#include "foundation/maths/numbers.hpp"
#include "platform/display/graphic.hpp"

namespace jumblix {

// A node without a parent gives the origin. One that is already in the group keeps its exact
// position, with no conversion there and back.
Point XYLocalToGroup(const Node& node, const Group& group) {
  if (!node.parent()) return {};
  if (node.parent() == &group) return node.position();
  return group.contentToLocal(node.parent()->localToContent(node.position()));
}

// Only two opposite corners are converted, and the other two are combined from them. The order is
// left top, right top, right bottom, left bottom.
std::vector<Point> rectContentBounds(const Node& node, SideOffsets offsets) {
  const Rect bounds = node.contentBounds();
  const Point from =
      node.contentToLocal({bounds.left, bounds.top}) + Point{offsets.left, offsets.top};
  const Point to =
      node.contentToLocal({bounds.right, bounds.bottom}) + Point{offsets.right, offsets.bottom};
  return {from, {to.x, from.y}, to, {from.x, to.y}};
}

// Leaves out the node's own position, and takes no account of the scale or rotation of its
// ancestors.
Point parentsOffset(const Node& node) {
  Point sum;
  for (const Node* above = node.parent(); above; above = above->parent()) sum += above->position();
  return sum;
}

void changeAnchorPoint(Node& node, Axis axis, double targetAnchor) {
  double& anchor = axis == Axis::x ? node.anchorX : node.anchorY;
  const double scale = axis == Axis::x ? node.xScale : node.yScale;
  // Moves the node by as much as the anchor shifts, so the picture stays where it is: for a width
  // of 100 at scale 1, going from 0 to 0.5 adds 50. It needs the old anchor, so the assignment
  // comes after.
  along(axis, node) += lengthAlong(axis, node.size()) * scale * (targetAnchor - anchor);
  anchor = targetAnchor;
}

// Distance of the anchor from the centre, without the node's scale: for a width of 100, an anchor
// of 0.75 gives 25.
double anchorToRef(const Node& node, Axis axis) {
  const double half = lengthAlong(axis, node.size()) / 2;
  return twoDistMatch(axis == Axis::x ? node.anchorX : node.anchorY, 0, 1, -half, half);
}

// The inverse of anchorToRef: for a width of 100, 25 gives 0.75.
double refToAnchor(const Node& node, Axis axis, double reference) {
  const double half = lengthAlong(axis, node.size()) / 2;
  return twoDistMatch(reference, -half, half, 0, 1);
}

// A node that is not a Graphic is left as it is.
void colorObject(Node& node, Color color) {
  if (auto* graphic = dynamic_cast<Graphic*>(&node)) graphic->fill = color;
}

}  // namespace jumblix
