/*
 * Removes a node, empties it or merely quiets it, as Keep asks; only Keep::all recurses.
 */
#include "foundation/display/clean_up.hpp"

namespace jumblix {

void cleanUpDisplayObjects(Node& node, Keep keep) {
  Group* group = node.asGroup();
  switch (keep) {
    case Keep::nothing: node.remove(); break;
    case Keep::top:
      if (group) group->removeChildren();
      node.transitions.cancelAll();
      break;
    case Keep::all:
      // Children count from 1. The deepest first child is quieted before those above it.
      if (group && group->numChildren() > 0) cleanUpDisplayObjects(group->child(1), Keep::all);
      node.quiet();
      break;
  }
}

}  // namespace jumblix
