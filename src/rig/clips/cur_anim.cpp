/*
 * Holds the options and event lists of one play; the constructor settles the frame range, and
 * fireEvents runs what was registered for the present frame.
 */
#include "rig/clips/cur_anim.hpp"

#include <algorithm>

namespace jumblix {
namespace {

// By value, because an action may add further events.
void callAll(std::vector<Callback<>> actions) {  // NOLINT(performance-unnecessary-value-param)
  for (const Callback<>& action : actions) action();
}

}  // namespace

CurAnim::CurAnim(std::string_view clipId, Clip tracks, AnimOptions options)
    : AnimOptions(std::move(options)), id(clipId), clip(std::move(tracks)) {
  // Filled first, because lastFrame() reads it and the start is held to it: startFr 12 with endFr
  // 10 gives 10.
  if (!endFr) endFr = clip.lastFrame();
  if (skipTransition) transDur = 1ms;
  frame = startFr = std::min(startFr, lastFrame());
}

void CurAnim::addCustomEvent(int atFrame, Callback<> action) {
  events_[atFrame].push_back(std::move(action));
}

void CurAnim::addCustomEvents(int from, int to, const Callback<>& action) {
  for (int at = std::min(from, to); at <= std::max(from, to); ++at) addCustomEvent(at, action);
}

void CurAnim::addEventEvery(int step, const Callback<>& action) {
  // A step of 4 on 12 frames gives 4, 8 and 12, the last added once; a step of 0 or less leaves
  // just the last frame.
  for (int at = step; step > 0 && at < lastFrame(); at += step) addCustomEvent(at, action);
  addCustomEvent(lastFrame(), action);
}

void CurAnim::addEnterFrameEvent(Callback<> action) {
  enterFrame_.push_back(std::move(action));
}

void CurAnim::fireEvents() {
  if (const auto own = events_.find(frame); own != events_.end()) callAll(own->second);
  callAll(enterFrame_);
}

}  // namespace jumblix
