#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string_view>

namespace jumblix {

/// The parts of the rig that a clip drives, in the order in which a pose is applied.
enum class TrackId {
  root,  ///< "char": the view's inner group
  shadow,
  pelvisGr,
  bodyGr,
  headNeckGr,
  headGr,
  arm1Whole,
  arm1BotGr,
  arm1HandGr,
  arm2Whole,
  arm2BotGr,
  arm2HandGr,
  leg1Whole,
  leg1BotGr,
  leg1FootGr,
  leg2Whole,
  leg2BotGr,
  leg2FootGr,
};

inline constexpr std::size_t trackCount = static_cast<std::size_t>(TrackId::leg2FootGr) + 1;

inline constexpr auto allTracks = [] {
  std::array<TrackId, trackCount> ids{};
  for (std::size_t i = 0; i < trackCount; ++i) ids[i] = static_cast<TrackId>(i);
  return ids;
}();

/// "char", "shadow", "pelvisGr", "arm1.botGr", "leg2.footGr" and so on.
std::string_view trackName(TrackId id);

/// The tracks of one limb, from the body outwards; `tip` is the hand or the foot.
struct LimbTracks {
  TrackId whole, botGr, tip;
};

/// Limb 1 is the character's right one, limb 2 its left.
LimbTracks armTracks(int limb);
LimbTracks legTracks(int limb);

/// A field that is absent leaves that property of the part as it is.
struct Keyframe {
  std::optional<double> x, y;      ///< in the parent's coordinates, not from the rest pose
  std::optional<double> rot;       ///< degrees, clockwise
  std::optional<double> dy;        ///< the head's drop below its rest height
  std::optional<double> xSc, ySc;  ///< the shadow's scale
  std::optional<double> alpha;     ///< the shadow's opacity

  bool operator==(const Keyframe&) const = default;
};

/// A field of a keyframe with the name it has in clip files and in the scripted player.
struct KeyframeField {
  std::string_view name;
  std::optional<double> Keyframe::*member;
};

inline constexpr std::array<KeyframeField, 7> keyframeFields{{
    {"x", &Keyframe::x},
    {"y", &Keyframe::y},
    {"rot", &Keyframe::rot},
    {"dy", &Keyframe::dy},
    {"xSc", &Keyframe::xSc},
    {"ySc", &Keyframe::ySc},
    {"alpha", &Keyframe::alpha},
}};

/// Keyframes by frame number, from 1. Nothing is interpolated: a part holds still in a gap.
using AnimTrack = std::map<int, Keyframe>;

/// The keyframe at exactly this frame, or null.
const Keyframe* findFrame(const AnimTrack& track, int frame);

/// The keyframe at this frame or else at the nearest earlier one, or null.
const Keyframe* findPrevAvailableFrame(const AnimTrack& track, int frame);

/// A short motion of one view. Every track but the shadow's has a key at frame 1; the shadow's is
/// empty in a clip that does not drive the shadow.
struct Clip {
  std::array<AnimTrack, trackCount> tracks;
  bool soft = true;  ///< the next clip may replace this one at any frame

  AnimTrack& track(TrackId id) { return tracks[static_cast<std::size_t>(id)]; }
  const AnimTrack& track(TrackId id) const { return tracks[static_cast<std::size_t>(id)]; }

  /// The largest keyed frame of any track.
  int lastFrame() const;
};

}  // namespace jumblix
