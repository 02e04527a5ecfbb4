/*
 * Hides the listed objects of a scene for its demonstration and later gives each the visibility it
 * had. Whether an object belongs on the list is decided when it is added, so its mark must be set
 * before that. The two switches work as a pair, and repeating either does nothing.
 */
#include "sports/kit/obj_list.hpp"

#include "foundation/display/attachments.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix::sports {
namespace {

struct VisibleOnDemo : Attachment {};

}  // namespace

void setVisibleOnDemo(Node& node, bool visible) {
  if (visible) {
    node.attach<VisibleOnDemo>();
  } else {
    node.detach<VisibleOnDemo>();
  }
}

bool isVisibleOnDemo(const Node& node) {
  // A shadow goes by its own flag alone; a mark attached to it has no effect.
  if (const auto* shadow = dynamic_cast<const CharShadow*>(&node)) return shadow->visibleOnDemo;
  return node.attached<VisibleOnDemo>() || dynamic_cast<const CharView*>(&node);
}

void ObjList::add(Node& node) {
  if (!isVisibleOnDemo(node)) entries_.push_back({node});
}

// Takes the direct children present at the call; later ones must be added separately.
void ObjList::addChildrenOf(const Group& group, const Node* except) {
  for (const Handle<Node>& child : group.children()) {
    if (child.get() != except) add(*child);
  }
}

void ObjList::hideForDemo() {
  // A second pass would record every object as hidden, and restore would then leave them so.
  if (std::exchange(setForDemo_, true)) return;
  for (Entry& entry : entries_) {
    entry.visibilityOnDemoStart = std::exchange(entry.node->visible, false);
  }
}

void ObjList::restore() {
  if (!std::exchange(setForDemo_, false)) return;
  // Backwards, so that an object that is listed twice ends as it began.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    entry->node->visible = entry->visibilityOnDemoStart;
  }
}

ObjList& objListOf(Group& group) {
  return attachmentOf<ObjList>(group);
}

}  // namespace jumblix::sports
