#pragma once

#include "platform/time/frame_events.hpp"

namespace jumblix::sports {

/// A sport reads the pose that the clips have set, so its step must follow theirs. A replay makes
/// the clips listen anew, and each start therefore goes to the end of the list again.
inline void stepAfterClips(FrameListener& listener, Owner owner, std::function<void()> step) {
  listener.clear();
  listener.set(std::move(owner), std::move(step));
}

}  // namespace jumblix::sports
