#pragma once

#include <vector>

#include "foundation/maths/axis.hpp"
#include "platform/core/color.hpp"
#include "platform/display/group.hpp"

// Sizes, anchors and positions of nodes.
namespace jumblix {

/// The width as displayed.
inline double ws(const Node& node) {
  return node.width() * std::abs(node.xScale);
}

/// The height as displayed.
inline double hs(const Node& node) {
  return node.height() * std::abs(node.yScale);
}

/// Where the node stands, in the coordinates of that group.
Point XYLocalToGroup(const Node& node, const Group& group);

/// For a point in content units. The edges count as inside.
inline bool pointInObjBounds(Point point, const Node& node) {
  return node.contentBounds().contains(point);
}

/// Added to the coordinate of each side: a negative `top` moves the top up.
struct SideOffsets {
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
};

/// The node's content bounds as four corners in its own coordinates, clockwise from the top left.
std::vector<Point> rectContentBounds(const Node& node, SideOffsets offsets = {});

/// The sum of the ancestors' positions; their scales and rotations are left out.
Point parentsOffset(const Node& node);

/// Moves the anchor and leaves the picture where it is.
void changeAnchorPoint(Node& node, Axis axis, double targetAnchor);
/// How far the anchor, held within the node, lies from its centre, unscaled.
double anchorToRef(const Node& node, Axis axis);
/// The anchor that lies that far from the centre, held within the node.
double refToAnchor(const Node& node, Axis axis, double reference);

/// Leaves a group alone.
void colorObject(Node& node, Color color = white);

}  // namespace jumblix
