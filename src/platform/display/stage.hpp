#pragma once

#include <memory>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/display/group.hpp"

namespace jumblix {

/// The display tree. Its layers, from the back: the scenes, root(), overlay().
class Stage {
public:
  /// `platform` may still be under construction; only its frame events are used here.
  explicit Stage(const Platform& platform);
  ~Stage();

  Color background = black;

  /// For what lies outside every scene, and so above all scenes.
  Group& root() const { return *root_; }
  Group& sceneLayer() const { return *sceneLayer_; }
  /// For the platform's own alerts.
  Group& overlay() const { return *overlay_; }
  /// The group that holds the three.
  Group& tree() const { return *tree_; }

  /// All that lies under a point in content units: front to back, a child before its parent.
  std::vector<Handle<Node>> hitTest(Point point) const;

  /// Sprites, emitters and videos move on with this, after the tweens of a frame.
  FrameEvents& animations() { return animations_; }

  /// Keeps something alive until the end of the frame, for code that may be running inside it.
  void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }
  /// Frees what was removed or retired.
  void flush();
  /// Removes everything, at exit.
  void clear();

private:
  friend class Node;

  int lastID_ = 0;
  FrameEvents animations_;
  std::vector<Handle<Node>> removed_;
  std::vector<std::shared_ptr<void>> retired_;
  Handle<Group> tree_;
  Handle<Group> sceneLayer_;
  Handle<Group> root_;
  Handle<Group> overlay_;
};

}  // namespace jumblix
