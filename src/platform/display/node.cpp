/*
 * Places a node in its parent, measures it, and ends its work or its life. Geometry starts at
 * `localBounds`; `toParent` shifts, scales and turns it, and `toContent` climbs the parents by
 * recursion, so a changed field counts from the next call. `remove` ends the lifetime, empties a
 * group, calls `quiet` and unlinks last, while the stage keeps the node on its list of removed
 * ones.
 */
#include "platform/display/node.hpp"

#include <algorithm>

#include "platform/display/stage.hpp"
#include "platform/display/textures.hpp"
#include "platform/input/touch_router.hpp"

namespace jumblix {

Owner::Owner(const Node& node) : Owner(node.life_) {}

// `enterFrame` is declared before `platform_` and is built first, so it has to read from `birth`.
Node::Node(Birth birth)
    : enterFrame(birth.platform_.frames),
      platform_(birth.platform_),
      id_(++platform_.stage.lastID_),
      parent_(birth.parent_) {
  if (parent_) parent_->children_.emplace_back(*this);
}

Node::~Node() = default;

void Node::setPosition(Point position) {
  x = position.x;
  y = position.y;
}

void Node::scaleBy(double xFactor, double yFactor) {
  xScale *= xFactor;
  yScale *= yFactor;
}

void Node::setAnchor(double xShare, double yShare) {
  anchorX = xShare;
  anchorY = yShare;
}

void Node::setMask(std::string_view imagePath) {
  mask.reset();
  if (auto texture = platform_.textures.load(imagePath)) mask = Mask{std::move(texture)};
}

void Node::setSize(Size size) {
  // An axis that already has the wanted size keeps its scale; `setWidth` relies on this when it
  // passes the present height. A width of 200 set to 50 gives an `xScale` of 0.25, whatever it was
  // before.
  const Size own = this->size();
  if (own.width > 0 && size.width != own.width) xScale = size.width / own.width;
  if (own.height > 0 && size.height != own.height) yScale = size.height / own.height;
}

Point Node::originOffset() const {
  const std::optional<Rect> bounds = localBounds();
  if (!bounds) return {};
  return {-std::lerp(bounds->left, bounds->right, anchorX),
          -std::lerp(bounds->top, bounds->bottom, anchorY)};
}

Affine Node::toParent() const {
  return Affine::placement({x, y}, rotation, xScale, yScale) * Affine::translation(originOffset());
}

Affine Node::toContent() const {
  return parent_ ? parent_->toContent() * toParent() : toParent();
}

Rect Node::contentBounds() const {
  const Affine transform = toContent();
  return boundsUnder(transform).value_or(transform(Rect{}));
}

std::optional<Rect> Node::boundsUnder(const Affine& transform) const {
  const std::optional<Rect> bounds = localBounds();
  return bounds ? std::optional(transform(*bounds)) : std::nullopt;
}

bool Node::covers(Point local) const {
  const std::optional<Rect> bounds = localBounds();
  return bounds && bounds->size() != Size{} && bounds->contains(local);
}

bool Node::shown() const {
  return !removed() && visible && alpha > 0 && (!parent_ || parent_->shown());
}

void Node::toFront() {
  if (parent_) parent_->insert(*this);
}

void Node::toBack() {
  if (parent_) parent_->insert(1, *this);
}

void Node::quiet() {
  touch.clear();
  tap.clear();
  wheel.clear();
  collision.clear();
  preCollision.clear();
  postCollision.clear();
  enterFrame.clear();
  onQuiet();
  transitions.cancelAll();
  releaseFocus();
  while (!attachments_.empty()) detach(*attachments_.back());
  if (!removed()) life_.renew();
}

void Node::remove() {
  if (removed()) return;
  platform_.stage.removed_.emplace_back(*this);
  // Marked before children and listeners are dealt with, so that a nested `remove` returns at once
  // and `quiet` does not renew the lifetime that ends here.
  markRemoved();
  life_.end();
  if (Group* group = asGroup()) group->removeChildren();
  quiet();
  if (parent_) parent_->unlink(*this);
}

void Node::detach(Attachment& attachment) {
  const auto place =
      std::ranges::find(attachments_, &attachment, &std::unique_ptr<Attachment>::get);
  // The stage takes ownership and the entry is erased before `release` runs, so a nested detach of
  // the same type does not find it again.
  platform_.stage.retire(std::move(*place));
  attachments_.erase(place);
  attachment.release();
}

void Node::takeFocus(FingerID finger) {
  platform_.touches.setFocus(finger, *this);
}

void Node::releaseFocus(std::optional<FingerID> finger) {
  platform_.touches.releaseFocus(*this, finger);
}

bool Node::hasFocus(std::optional<FingerID> finger) const {
  return platform_.touches.hasFocus(*this, finger);
}

}  // namespace jumblix
