/*
 * Calls the listeners of a frame through entries shared with their FrameListener, so that
 * callbacks may add, pause or clear listeners during the dispatch.
 */
#include "platform/time/frame_events.hpp"

#include <algorithm>

namespace jumblix {

int FrameEvents::count() const {
  return static_cast<int>(std::ranges::count_if(
      entries_, [](const auto& entry) { return static_cast<bool>(entry->callback); }));
}

void FrameEvents::dispatch() {
  // A copy, so a newcomer waits for the next frame, while one paused by an earlier callback is
  // skipped by the check below.
  const auto atStart = entries_;
  for (const auto& entry : atStart) {
    if (entry->registered) entry->callback();
  }
}

void FrameListener::set(Owner owner, std::function<void()> action) {
  if (!entry_) entry_ = std::make_shared<FrameEvents::Entry>();
  entry_->callback = {std::move(owner), std::move(action)};
  resume();
}

void FrameListener::clear() {
  pause();
  if (entry_) entry_->callback = {};
}

void FrameListener::pause() {
  if (entry_ && std::exchange(entry_->registered, false)) std::erase(events_.entries_, entry_);
}

void FrameListener::resume() {
  // An entry must not join the list twice.
  if (!entry_ || !entry_->callback || entry_->registered) return;
  entry_->registered = true;
  events_.entries_.push_back(entry_);
}

}  // namespace jumblix
