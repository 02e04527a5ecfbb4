/*
 * Keeps the tree of nodes: each change to children_ is matched by the child's parent_, so the two
 * agree. Moving a node goes through insert, which unlinks it from its old parent first. Bounds are
 * gathered downwards, with transforms multiplied on the way, until a Container answers with its
 * own window instead of its children's.
 */
#include "platform/display/group.hpp"

#include <algorithm>

namespace jumblix {

Group::Group(Birth birth, std::string name) : Node(birth) {
  myName = std::move(name);
}

void Group::insert(Node& node) {
  insert(numChildren() + 1, node);
}

// A group cannot go into itself or into one of its own descendants, as isWithin finds by climbing
// the parents; that would close a loop and leave such climbs without an end.
void Group::insert(int place, Node& node) {
  if (removed() || node.removed() || isWithin(node)) return;

  // Taken before unlink erases the old parent's handle to the node.
  Handle<Node> moving = node;
  if (node.parent_) node.parent_->unlink(node);
  node.parent_ = this;
  // Clamped after the unlinking, which may have shortened this very list: moving the first of
  // three children to place 4 leaves two, so index 3 becomes 2, the end.
  children_.insert(children_.begin() + std::clamp(place - 1, 0, numChildren()), std::move(moving));
}

bool Group::isWithin(const Node& node) const {
  return this == &node || (parent() && parent()->isWithin(node));
}

void Group::unlink(Node& child) {
  child.parent_ = nullptr;
  std::erase(children_, Handle<Node>(child));
}

std::optional<int> Group::placeOf(const Node& node) const {
  const auto found = std::ranges::find(children_, &node, &Handle<Node>::get);
  if (found == children_.end()) return std::nullopt;
  return static_cast<int>(found - children_.begin()) + 1;
}

Node* Group::find(std::string_view name) const {
  const auto found =
      std::ranges::find_if(children_, [name](const auto& child) { return child->myName == name; });
  return found == children_.end() ? nullptr : found->get();
}

void Group::removeChildren() {
  for (const Handle<Node>& child : childrenCopy()) child->remove();
}

std::optional<Rect> Group::localBounds() const {
  return boundsUnder({});
}

std::optional<Rect> Group::boundsUnder(const Affine& transform) const {
  std::optional<Rect> all;
  for (const Handle<Node>& child : children_) {
    // Each child is measured under the full transform, which gives a tighter box for turned
    // content than turning the group's own box would. Children without bounds are skipped, and
    // with none left the result is empty.
    if (const auto one = child->boundsUnder(transform * child->toParent())) {
      all = all ? all->united(*one) : *one;
    }
  }
  return all;
}

Point Group::originOffset() const {
  return anchorChildren ? Node::originOffset() : Point{};
}

Container::Container(Birth birth, Size size) : Group(birth), size_(size) {
  anchorChildren = true;
}

std::optional<Rect> Container::localBounds() const {
  if (anchorChildren) return Rect::around({}, size_);
  // The children stay put and the window shifts instead: with anchorX 0 and a width of 100, its
  // centre lies at 50 and it spans 0 to 100.
  return Rect::around({(0.5 - anchorX) * size_.width, (0.5 - anchorY) * size_.height}, size_);
}

std::optional<Rect> Container::boundsUnder(const Affine& transform) const {
  return transform(*localBounds());
}

}  // namespace jumblix
