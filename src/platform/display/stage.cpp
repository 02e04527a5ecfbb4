/*
 * Builds the tree with its three layers, finds the nodes under a point and frees what was removed
 * or retired. Hit testing starts at tree_ and carries the point down into each node's own
 * coordinates. clear() removes the tree and leaves the freeing to flush().
 */
#include "platform/display/stage.hpp"

namespace jumblix {
namespace {

bool collectHits(Node& node, Point inParent, std::vector<Handle<Node>>& hits) {
  // A hidden node still takes hits if it is hitTestable; a visible one needs no such flag.
  if (!(node.visible && node.alpha > 0) && !node.hitTestable) return false;
  const Affine toParent = node.toParent();
  if (!toParent.invertible()) return false;
  const Point local = toParent.inverse()(inParent);
  if (!node.covers(local)) return false;

  if (const Group* group = node.asGroup()) {
    bool anyChild = false;
    // Places count from 1, and the last lies in front.
    for (int place = group->numChildren(); place >= 1; --place) {
      anyChild |= collectHits(group->child(place), local, hits);
    }
    // A group is hit only through a child.
    if (!anyChild) return false;
  }
  hits.emplace_back(node);
  return true;
}

}  // namespace

Stage::Stage(const Platform& platform)
    : tree_(new Group(Birth(platform, nullptr), "stage")),
      sceneLayer_(tree_->addGroup("scenes")),
      root_(tree_->addGroup("root")),
      overlay_(tree_->addGroup("overlay")) {}

Stage::~Stage() = default;

std::vector<Handle<Node>> Stage::hitTest(Point point) const {
  std::vector<Handle<Node>> hits;
  collectHits(*tree_, point, hits);
  return hits;
}

void Stage::flush() {
  // Letting go of one thing may remove or retire another.
  while (!removed_.empty() || !retired_.empty()) {
    // The list is emptied before the loop, so what onFree() removes lands in a fresh list for the
    // next round.
    for (const Handle<Node>& node : std::exchange(removed_, {})) {
      node->quiet();  // Of what it was given after its removal.
      node->mask.reset();
      node->onFree();
    }
    std::exchange(retired_, {}).clear();
  }
}

void Stage::clear() {
  tree_->remove();
  flush();
}

}  // namespace jumblix
