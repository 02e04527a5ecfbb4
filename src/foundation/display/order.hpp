#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/maths/axis.hpp"
#include "foundation/maths/lists.hpp"
#include "platform/display/group.hpp"

// The places of nodes in the tree and in the drawing order.
namespace jumblix {

enum class Order {
  bef,  ///< Just behind the reference.
  aft,  ///< Just in front of it.
};

struct ReorderParams {
  Order type = Order::bef;
  const Node* objReference = nullptr;
  std::optional<std::string_view> objReferenceName;
  bool toBack = false;  ///< Counts only without a reference.
  bool skipXY = false;  ///< Keeps x and y, in place of the spot on the screen.
};

/// Moves a node into a group and keeps its spot on the screen, though not its apparent scale or
/// rotation. It goes to the front when there is no reference or the group lacks it.
void reorderGroup(Node& node, Group& group, const ReorderParams& params = {});

/// Its place among its siblings, from 1 at the back.
int getObjectDepth(const Node& node);

/// Whether the group is one of its ancestors.
bool derivesFromParent(const Node& node, const Group& group);

/// The children with the least and the greatest coordinate; of equals, the earlier.
std::optional<std::pair<Node*, Node*>> getFirstLastObjectInPos(const Group& group, Axis axis);

struct SortParams {
  double Node::*key = &Node::x;
  SortDirection direction = SortDirection::ascending;
  bool affectOriginal = false;  ///< Makes it the drawing order too, from the back.
};

std::vector<Handle<Node>> sortObjectsByNumericValue(Group& group, const SortParams& params = {});

}  // namespace jumblix
