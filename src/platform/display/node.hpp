#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/callback.hpp"
#include "platform/core/geometry.hpp"
#include "platform/core/handle.hpp"
#include "platform/input/touch.hpp"
#include "platform/platform.hpp"
#include "platform/time/frame_events.hpp"
#include "platform/time/tween_slots.hpp"

namespace jumblix {

class Body;
struct SurfaceFinish;
class Group;
class Painter;
class Texture;
struct CollisionEvent;
struct PostCollisionEvent;
struct PreCollisionEvent;

/// The first argument of every node's constructor. Only Group::add can make one, so no node is ever
/// on the stack or outside the tree.
class Birth {
  friend class Group;
  friend class Node;
  friend class Stage;
  Birth(const Platform& platform, Group* parent) : platform_(platform), parent_(parent) {}

  const Platform& platform_;
  Group* parent_;
};

/// Something that lives and dies with a node: its body, its sounds, the state of its drag.
class Attachment {
public:
  virtual ~Attachment() = default;
  /// Called at once when it is detached or the node is cleaned up. Destruction follows at the end
  /// of the frame, so that an attachment's own code may be what removes the node.
  virtual void release() {}
};

/// A grey picture that hides the node where it is black, and everywhere outside it. It is centred
/// on the node's local origin.
struct Mask {
  std::shared_ptr<Texture> texture;
  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;
};

/// What the scripted player tells of a node beyond its place. Empty fields do not apply.
struct NodeDescription {
  std::string_view kind;
  std::string image;
  std::string frame;
  std::optional<std::string> text;
};

/// Anything in the display tree. Its parent owns it; everyone else holds a Handle.
class Node : public Counted {
public:
  /// Where its anchor is in its parent.
  double x = 0;
  double y = 0;
  double rotation = 0;  ///< Degrees, clockwise, never normalised.
  double xScale = 1;
  double yScale = 1;
  double alpha = 1;
  double anchorX = 0.5;  ///< A share of its width; may lie outside 0 to 1.
  double anchorY = 0.5;
  bool visible = true;
  bool hitTestable = false;  ///< Takes touches also while invisible or transparent.
  std::string myName;
  std::optional<Mask> mask;

  /// Answering true claims the event.
  Listener<bool(const TouchEvent&)> touch;
  Listener<bool(const TapEvent&)> tap;
  Listener<bool(const WheelEvent&)> wheel;
  Listener<void(const CollisionEvent&)> collision;
  Listener<void(PreCollisionEvent&)> preCollision;
  Listener<void(const PostCollisionEvent&)> postCollision;
  FrameListener enterFrame;
  TweenSlots transitions;

  const Platform& platform() const { return platform_; }
  int id() const { return id_; }

  Point position() const { return {x, y}; }
  void setPosition(Point position);
  void setScale(double scale) { xScale = yScale = scale; }
  void scaleBy(double xFactor, double yFactor);
  void setAnchor(double xShare, double yShare);
  /// A missing picture leaves the node unmasked.
  void setMask(std::string_view imagePath);

  /// Unscaled.
  Size size() const { return localBounds().value_or(Rect{}).size(); }
  double width() const { return size().width; }
  double height() const { return size().height; }
  /// Resizes a picture, shape or container; a plain group is scaled to that size.
  virtual void setSize(Size size);
  void setWidth(double width) { setSize({width, height()}); }
  void setHeight(double height) { setSize({width(), height}); }

  /// In its own coordinates. Only a group without any picture in it has none.
  virtual std::optional<Rect> localBounds() const = 0;
  /// The upright box around it once `transform` has mapped its own coordinates.
  virtual std::optional<Rect> boundsUnder(const Affine& transform) const;
  /// The upright box around it, invisible children included; an empty group's is its origin.
  Rect contentBounds() const;
  Affine toParent() const;
  Affine toContent() const;
  /// The local origin of a picture or shape is its centre, whatever its anchor.
  Point localToContent(Point local = {}) const { return toContent()(local); }
  Point contentToLocal(Point content) const { return toContent().inverse()(content); }
  /// It and all its ancestors are visible and not transparent.
  bool shown() const;

  /// Null for the root and for a removed node.
  Group* parent() const { return parent_; }
  virtual Group* asGroup() { return nullptr; }
  const Group* asGroup() const { return const_cast<Node*>(this)->asGroup(); }
  void toFront();
  void toBack();

  /// Ends all that the node does and keeps it on the screen: its listeners, its tweens, every
  /// callback that it owns, its attachments and its touch focus. Its children go on.
  void quiet();
  /// Quiets the node and everything in it, children first, and takes it out of the tree at once.
  /// It is freed at the end of the frame.
  void remove();

  /// From now on all events of that finger come here, and only here, until it lifts.
  void takeFocus(FingerID finger);
  /// Of one finger, or of all.
  void releaseFocus(std::optional<FingerID> finger = {});
  bool hasFocus(std::optional<FingerID> finger = {}) const;

  /// Gives the node a new T in place of the one that it had.
  template <class T, class... Args>
  T& attach(Args&&... args) {
    detach<T>();
    auto attachment = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *attachment;
    attachments_.push_back(std::move(attachment));
    return made;
  }
  template <class T>
  T* attached() const {
    for (const auto& attachment : attachments_) {
      if (auto* found = dynamic_cast<T*>(attachment.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  void detach() {
    if (T* attachment = attached<T>()) detach(*attachment);
  }
  /// Null without one. Ask again after anything that may have removed it.
  Body* body() const;

  /// Draws the node itself, in its own coordinates.
  virtual void paint(Painter& /*painter*/) const {}
  /// How to show what `paint` draws, as one picture once it is all there. A node that has one is
  /// drawn into a layer of its own, which its mask shares.
  virtual const SurfaceFinish* layerFinish() const { return nullptr; }
  /// Whether a point in its own coordinates lies on it; for a group, may lie on a child.
  virtual bool covers(Point local) const;
  virtual NodeDescription describe() const = 0;

protected:
  explicit Node(Birth birth);
  ~Node() override;

  /// How far the local origin lies from the anchor, unscaled.
  virtual Point originOffset() const;
  /// The node is being quieted: a subclass clears its own listeners.
  virtual void onQuiet() {}
  /// The frame in which it was removed has ended: a subclass lets go of pictures and handles.
  virtual void onFree() {}

private:
  friend class Group;
  friend class Owner;
  friend class Stage;

  void detach(Attachment& attachment);

  const Platform& platform_;
  int id_;
  Group* parent_ = nullptr;
  std::vector<std::unique_ptr<Attachment>> attachments_;
  Lifetime life_;
};

}  // namespace jumblix
