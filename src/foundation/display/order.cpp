/*
 * Moves nodes between groups and within the drawing order, and answers questions about both.
 * Places count from 1 at the back, as in the groups themselves. Sorting works on a copy of the
 * children, and changes the group only on request.
 */
#include "foundation/display/order.hpp"

#include "foundation/display/placement.hpp"

namespace jumblix {

void reorderGroup(Node& node, Group& group, const ReorderParams& params) {
  if (node.removed() || group.removed()) return;

  // Has to come before the insertion, since it reads the position through the old parent.
  if (!params.skipXY) node.setPosition(XYLocalToGroup(node, group));
  group.insert(node);
  if (!params.objReference && !params.objReferenceName) {
    if (params.toBack) node.toBack();
    return;
  }

  // The node is already at the front, so taking it out again does not shift the reference. With
  // the reference at 3, bef inserts at 3 and pushes the reference to 4, while aft inserts at 4.
  for (int place = 1; place <= group.numChildren(); ++place) {
    const Node& child = group.child(place);
    if (&child == params.objReference || params.objReferenceName == child.myName) {
      return group.insert(params.type == Order::bef ? place : place + 1, node);
    }
  }
}

// A node without a parent also gives 1.
int getObjectDepth(const Node& node) {
  return node.parent() ? node.parent()->placeOf(node).value_or(1) : 1;
}

// Climbs one parent at a time. A group does not count as its own ancestor.
bool derivesFromParent(const Node& node, const Group& group) {
  return node.parent() && (node.parent() == &group || derivesFromParent(*node.parent(), group));
}

// An empty group gives nothing, and a single child is returned as both.
std::optional<std::pair<Node*, Node*>> getFirstLastObjectInPos(const Group& group, Axis axis) {
  if (group.numChildren() == 0) return std::nullopt;

  const auto children = group.children();
  const auto coordinate = [axis](const Handle<Node>& child) { return along(axis, *child); };
  return std::pair(std::ranges::min_element(children, {}, coordinate)->get(),
                   std::ranges::max_element(children, {}, coordinate)->get());
}

std::vector<Handle<Node>> sortObjectsByNumericValue(Group& group, const SortParams& params) {
  const auto key = [&params](const Handle<Node>& child) { return *child.*params.key; };
  auto sorted = sortObjectsByNumericValue(group.childrenCopy(), key, params.direction);
  if (params.affectOriginal) {
    // Each child goes in front of the one before, so the last in sorted order ends up frontmost.
    for (const Handle<Node>& child : sorted) child->toFront();
  }
  return sorted;
}

}  // namespace jumblix
