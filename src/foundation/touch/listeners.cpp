/*
 * Stops the listeners of nodes and videos through stopListening, which pauses a handler that is
 * kept and clears one that is dropped. Touches need more care, since a node's drag hooks go with
 * its dropped handler.
 */
#include "foundation/touch/listeners.hpp"

#include "foundation/touch/drag.hpp"

namespace jumblix {

void removeTouchListener(Node& node, Handler handler) {
  auto* drag = node.attached<Draggable>();
  // Tested before stopListening, while listening() can still tell. Dropping a handler that is
  // already paused therefore leaves both it and the hooks in place.
  if (drag && node.touch.listening() && handler == Handler::drop) drag->clearHooks();
  stopListening(node.touch, handler);
}

void removeTapListener(Node& node, Handler handler) {
  stopListening(node.tap, handler);
}

void removeTouchTapListener(Node& node, Handler handler) {
  removeTouchListener(node, handler);
  removeTapListener(node, handler);
}

void removeRuntimeListener(Node& node, Handler handler) {
  stopListening(node.enterFrame, handler);
}

void removeVideoListener(Video& video, Handler handler) {
  stopListening(video.videoListener, handler);
}

void removeCollisionListener(Node& node, Handler handler) {
  stopListening(node.collision, handler);
}

void removePreCollisionListener(Node& node, Handler handler) {
  stopListening(node.preCollision, handler);
}

void removePostCollisionListener(Node& node, Handler handler) {
  stopListening(node.postCollision, handler);
}

void addDummyTouchTap(Node& node) {
  node.touch.set(node, swallow);
  node.tap.set(node, swallow);
  node.wheel.set(node, swallow);
}

}  // namespace jumblix
