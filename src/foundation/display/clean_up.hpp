#pragma once

#include "platform/display/group.hpp"

namespace jumblix {

enum class Keep {
  nothing,
  /// The node itself stays and goes on; only its tweens are stopped.
  top,
  /// Nothing is removed. The node is quieted, and its first child, and that one's first child, and
  /// so on. Later children go on, which is what keeps the gym's clock running between sports.
  all,
};

/// Takes a tree down, with its listeners, tweens, timers, bodies and sounds.
void cleanUpDisplayObjects(Node& node, Keep keep = Keep::nothing);

/// A node that is kept is only quieted.
inline void cleanUpDisplaySingleObject(Node& node, Keep keep = Keep::nothing) {
  keep == Keep::nothing ? node.remove() : node.quiet();
}

}  // namespace jumblix
