#pragma once

#include "foundation/touch/drag.hpp"

// What the two kinds of drag have in common.
namespace jumblix {

/// Hands the drag to that finger, and lets go of the one that had it.
void holdWith(Node& node, FingerID finger, bool takeFocus = true);

/// Stops the node's tweens and, given a group, brings it to the front of that.
void pickUp(Node& node, CancelTweens cancel, const Handle<Group>& touchGr);

void stopBody(Body& body);

}  // namespace jumblix
