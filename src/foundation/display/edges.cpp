/*
 * Relates nodes to the visible area of the device, which is read anew at each call. The four edge
 * getters share one calculation and differ only in axis and side. They return a coordinate and
 * move nothing, whereas keepObjInsideBorders shifts the node itself.
 */
#include "foundation/display/edges.hpp"

#include "foundation/display/placement.hpp"
#include "platform/device/device.hpp"

namespace jumblix {
namespace {

constexpr double marginInsideBorders = 10;

enum class Side { before, after };

// Goes half a size beyond the edge, corrects for the anchor, and converts to the parent by
// subtracting its origin. A centred node 100 wide, in a parent whose origin is at 200, gets 0 - 50
// + 0 - 200 = -250 for a left edge at 0. The offset is added as it is, so a positive one moves
// right or down at either side. Without a parent the result is 0.
double outside(const Node& node, Axis axis, Side side, double offset) {
  if (!node.parent()) return 0;

  const Rect visible = node.platform().device.visibleArea();
  const Point edge = side == Side::before ? Point{visible.left, visible.top}
                                          : Point{visible.right, visible.bottom};
  const Point origin = node.parent()->localToContent();
  const double scale = axis == Axis::x ? node.xScale : node.yScale;
  const double half = lengthAlong(axis, node.size()) * scale / 2;
  return along(axis, edge) + (side == Side::before ? -half : half) + anchorToRef(node, axis) -
         along(axis, origin) + offset;
}

// Returns a shift, not a position. With low at 0, a centre at -30 gives 40 and so lands at 10. A
// centre exactly on a border gives 0.
double wayInside(double centre, double low, double high) {
  if (centre < low) return low + marginInsideBorders - centre;
  return centre > high ? high - marginInsideBorders - centre : 0;
}

}  // namespace

double getXForLeftEdge(const Node& node, double offset) {
  return outside(node, Axis::x, Side::before, offset);
}

double getXForRightEdge(const Node& node, double offset) {
  return outside(node, Axis::x, Side::after, offset);
}

double getYForTopEdge(const Node& node, double offset) {
  return outside(node, Axis::y, Side::before, offset);
}

double getYForBotEdge(const Node& node, double offset) {
  return outside(node, Axis::y, Side::after, offset);
}

void keepObjInsideBorders(Node& node) {
  const Rect visible = node.platform().device.visibleArea();
  const Point centre = node.contentBounds().centre();
  node.x += wayInside(centre.x, visible.left, visible.right);
  node.y += wayInside(centre.y, visible.top, visible.bottom);
}

bool objOutOfVisibleArea(const Platform& platform, const Rect& bounds) {
  return !platform.device.visibleArea().overlaps(bounds);
}

}  // namespace jumblix
