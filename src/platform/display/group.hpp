#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/display/node.hpp"

namespace jumblix {

/// Holds nodes, the first at the back. It turns and scales about its origin.
class Group : public Node {
public:
  explicit Group(Birth birth, std::string name = {});

  /// Makes the anchor count, as a share of the children's bounds.
  bool anchorChildren = false;

  /// Makes a node at the front of this group: `group.add<Image>("plate.png")`.
  template <class T, class... Args>
  T& add(Args&&... args) {
    const Handle<T> node = *new T(Birth(platform(), this), std::forward<Args>(args)...);
    if (removed()) node->remove();
    return *node;
  }
  Group& addGroup(std::string name = {}) { return add<Group>(std::move(name)); }

  /// Moves a node here, to the front. It keeps its local x and y. Nothing happens when either of
  /// the two has been removed.
  void insert(Node& node);
  /// The same, to a place counted from 1 at the back.
  void insert(int place, Node& node);

  int numChildren() const { return static_cast<int>(children_.size()); }
  /// Counted from 1.
  Node& child(int place) const { return *children_.at(place - 1); }
  std::optional<int> placeOf(const Node& node) const;
  /// Valid until the group changes; a loop that moves or removes children takes childrenCopy.
  std::span<const Handle<Node>> children() const { return children_; }
  std::vector<Handle<Node>> childrenCopy() const { return children_; }
  /// The first child of that name, or null.
  Node* find(std::string_view name) const;
  void removeChildren();

  std::optional<Rect> localBounds() const override;
  using Node::asGroup;
  Group* asGroup() override { return this; }
  void paint(Painter& painter) const override;
  bool covers(Point /*local*/) const override { return true; }
  NodeDescription describe() const override { return {.kind = "group"}; }
  std::optional<Rect> boundsUnder(const Affine& transform) const override;

protected:
  Point originOffset() const override;

private:
  friend class Node;
  bool isWithin(const Node& node) const;
  void unlink(Node& child);

  std::vector<Handle<Node>> children_;
};

/// A group with a size of its own, centred on its origin, that clips drawing and touches to it.
/// Its anchor moves window and children together while anchorChildren is set, as it is at first;
/// without it the children stay at the container's position and only the window moves.
class Container : public Group {
public:
  Container(Birth birth, Size size);

  void setSize(Size size) override { size_ = size; }
  std::optional<Rect> localBounds() const override;
  std::optional<Rect> boundsUnder(const Affine& transform) const override;
  void paint(Painter& painter) const override;
  // Past the group's, which takes every point, to the node's own: touches end at the window.
  bool covers(Point local) const override {
    return Node::covers(local);  // NOLINT(bugprone-parent-virtual-call)
  }
  NodeDescription describe() const override { return {.kind = "container"}; }

private:
  Size size_;
};

/// A container whose content is flattened into one picture before its alpha applies, so that
/// overlapping children do not show through each other. It is always up to date.
class Snapshot : public Container {
public:
  using Container::Container;

  void paint(Painter& painter) const override;
  NodeDescription describe() const override { return {.kind = "snapshot"}; }
};

}  // namespace jumblix
