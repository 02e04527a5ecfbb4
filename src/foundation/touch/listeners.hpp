#pragma once

#include "platform/display/node.hpp"
#include "platform/video/video.hpp"

// A node is given a handler by `node.tap.set(life_, ...)`, which also makes it listen. These
// operations stop the listening and, for a handler that was kept, take it up again.
namespace jumblix {

enum class Handler { drop, keep };

/// A listener that is not listening is left as it is.
template <class AnyListener>
void stopListening(AnyListener& listener, Handler handler) {
  if (listener.listening()) handler == Handler::keep ? listener.pause() : listener.clear();
}

// clang-format off
inline void addTouchListener(Node& node) { node.touch.resume(); }
inline void addTapListener(Node& node) { node.tap.resume(); }
inline void addRuntimeListener(Node& node) { node.enterFrame.resume(); }
inline void addVideoListener(Video& video) { video.videoListener.resume(); }
inline void addCollisionListener(Node& node) { node.collision.resume(); }
inline void addPreCollisionListener(Node& node) { node.preCollision.resume(); }
inline void addPostCollisionListener(Node& node) { node.postCollision.resume(); }
// clang-format on

/// Dropping the handler also drops the hooks of the node's drag.
void removeTouchListener(Node& node, Handler handler = Handler::drop);
void removeTapListener(Node& node, Handler handler = Handler::drop);
void removeTouchTapListener(Node& node, Handler handler = Handler::drop);
void removeRuntimeListener(Node& node, Handler handler = Handler::drop);
void removeVideoListener(Video& video, Handler handler = Handler::drop);
void removeCollisionListener(Node& node, Handler handler = Handler::drop);
void removePreCollisionListener(Node& node, Handler handler = Handler::drop);
void removePostCollisionListener(Node& node, Handler handler = Handler::drop);

/// A handler for touches or for taps that only keeps them from what lies below.
inline constexpr auto swallow = [](const auto& /*event*/) { return true; };

/// Makes the node swallow both, and the mouse wheel, as a cover must.
void addDummyTouchTap(Node& node);

}  // namespace jumblix
