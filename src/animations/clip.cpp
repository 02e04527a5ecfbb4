/*
 * Answers questions about a clip's tracks: their names, which belong to a limb, and which keyframe
 * holds at a frame. A track is ordered by frame number, which the searches rely on, and the
 * keyframes they return still belong to the track.
 */
#include "animations/clip.hpp"

#include <algorithm>
#include <iterator>

namespace jumblix {

std::string_view trackName(TrackId id) {
  // Indexed by the id's value, so the order must match that of `TrackId`.
  static constexpr std::array<std::string_view, trackCount> names{
      "char",       "shadow",     "pelvisGr",    "bodyGr",     "headNeckGr", "headGr",
      "arm1.whole", "arm1.botGr", "arm1.handGr", "arm2.whole", "arm2.botGr", "arm2.handGr",
      "leg1.whole", "leg1.botGr", "leg1.footGr", "leg2.whole", "leg2.botGr", "leg2.footGr"};
  return names[static_cast<std::size_t>(id)];
}

LimbTracks armTracks(int limb) {
  using enum TrackId;
  return limb == 1 ? LimbTracks{arm1Whole, arm1BotGr, arm1HandGr}
                   : LimbTracks{arm2Whole, arm2BotGr, arm2HandGr};
}

LimbTracks legTracks(int limb) {
  using enum TrackId;
  return limb == 1 ? LimbTracks{leg1Whole, leg1BotGr, leg1FootGr}
                   : LimbTracks{leg2Whole, leg2BotGr, leg2FootGr};
}

const Keyframe* findFrame(const AnimTrack& track, int frame) {
  const auto found = track.find(frame);
  return found == track.end() ? nullptr : &found->second;
}

const Keyframe* findPrevAvailableFrame(const AnimTrack& track, int frame) {
  // The key before the first later one: with keys at 1, 5 and 9, frame 7 gives 5, and frame 0
  // null.
  const auto later = track.upper_bound(frame);
  return later == track.begin() ? nullptr : &std::prev(later)->second;
}

int Clip::lastFrame() const {
  // A clip without keys still has frame 1.
  int last = 1;
  for (const AnimTrack& keys : tracks) {
    if (!keys.empty()) last = std::max(last, keys.rbegin()->first);
  }
  return last;
}

}  // namespace jumblix
