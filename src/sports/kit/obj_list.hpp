#pragma once

#include <vector>

#include "platform/display/group.hpp"

namespace jumblix::sports {

/// The mark goes when the node is cleaned up. A character's shadow has its own, set by initShadow.
void setVisibleOnDemo(Node& node, bool visible = true);
/// True for a marked node and for a character's view.
bool isVisibleOnDemo(const Node& node);

/// The part of a sport's scene that its demonstration does without.
class ObjList : public Attachment {
public:
  /// Both leave out what is visibleOnDemo.
  void add(Node& node);
  void addChildrenOf(const Group& group, const Node* except = nullptr);

  void hideForDemo();
  /// Each object is again as visible as it was.
  void restore();

private:
  struct Entry {
    Handle<Node> node;
    bool visibilityOnDemoStart = true;
  };

  std::vector<Entry> entries_;
  bool setForDemo_ = false;
};

/// The list of a sport's group, made when it is first asked for.
ObjList& objListOf(Group& group);

}  // namespace jumblix::sports
