/*
 * Spreads the sparse curves of a sheet over all frames and then keeps only the frames on which a
 * track changes. bake() samples the channels first, because turnFootToSole() needs the finished
 * rotations of the leg above the foot, and only then reduces the poses to keys.
 */
#include "animations/sheet.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <fmt/core.h>

namespace jumblix {
namespace {

/// A keyframe for every track on every frame, frame 1 first.
class Poses {
public:
  explicit Poses(int frames) {
    tracks_.fill(std::vector<Keyframe>(static_cast<std::size_t>(frames)));
  }

  std::vector<Keyframe>& operator[](TrackId id) { return tracks_[static_cast<std::size_t>(id)]; }

private:
  std::array<std::vector<Keyframe>, trackCount> tracks_;
};

bool drivesShadow(const Sheet& sheet) {
  return std::ranges::any_of(
      sheet.curves, [](const auto& entry) { return entry.first->track == TrackId::shadow; });
}

/// Empty if the clip leaves this channel out.
Curve curveOf(const Sheet& sheet, const Channel& channel) {
  if (const auto written = sheet.curves.find(&channel); written != sheet.curves.end()) {
    // A `from` line can write later frames alone. sampleCurve() puts the first key's value at
    // index 0, so a curve that began at frame 3 would play two frames early.
    if (!written->second.contains(1)) throw ClipError(channel.name + " has no value at frame 1");
    return written->second;
  }
  // Once one shadow channel is written, the others follow the rules below.
  if (channel.track == TrackId::shadow && !drivesShadow(sheet)) return {};
  switch (channel.ifUnwritten) {
    case Channel::IfUnwritten::zero: return {{1, {0}}};
    case Channel::IfUnwritten::one: return {{1, {1}}};
    case Channel::IfUnwritten::leftOut: return {};
    case Channel::IfUnwritten::error: break;
  }
  throw ClipError(channel.name + " is missing");
}

bool turnIsKeyed(const Sheet& sheet, TrackId track, int frame) {
  return std::ranges::any_of(sheet.curves, [&](const auto& entry) {
    return entry.first->track == track && entry.first->isAngle() && entry.second.contains(frame);
  });
}

void turnFootToSole(const Sheet& sheet, int limb, Poses& poses) {
  const Curve& sole = sheet.soles.at(static_cast<std::size_t>(limb - 1));
  if (sole.empty()) return;
  const LimbTracks leg = legTracks(limb);
  const Samples angles = sampleCurve(sole, sheet.frames, true);
  for (std::size_t i = 0; i < angles.size(); ++i) {
    // A key on the foot's own turn beats the sole, but on that frame alone.
    if (turnIsKeyed(sheet, leg.tip, static_cast<int>(i) + 1)) continue;
    // The three turns add up to the sole's: with the leg at 20, its lower part at 30 and the sole
    // at 0, the foot turns by -50.
    const double shin = *poses[leg.whole][i].rot + *poses[leg.botGr][i].rot;
    poses[leg.tip][i].rot = roundToHundredths(angles[i] - shin);
  }
}

AnimTrack changesOf(const std::vector<Keyframe>& keyframes) {
  AnimTrack track;
  // This starts with no field set, so a driven track gets a key at frame 1 and one that nothing
  // drives stays empty. Poses A A B B A give keys at 1, 3 and 5.
  Keyframe shown;
  int frame = 0;
  for (const Keyframe& keyframe : keyframes) {
    ++frame;
    if (keyframe != shown) track.emplace_hint(track.end(), frame, keyframe);
    shown = keyframe;
  }
  return track;
}

}  // namespace

Clip bake(const Sheet& sheet) {
  Poses poses(sheet.frames);
  for (const Channel& channel : allChannels()) {
    const Curve curve = curveOf(sheet, channel);
    if (curve.empty()) continue;
    const Samples values = sampleCurve(curve, sheet.frames, channel.isAngle());
    for (std::size_t i = 0; i < values.size(); ++i)
      poses[channel.track][i].*channel.field = values[i];
  }
  for (const int limb : {1, 2}) turnFootToSole(sheet, limb, poses);

  Clip clip;
  for (const TrackId id : allTracks) clip.track(id) = changesOf(poses[id]);
  // The player takes a clip's length from its last key.
  if (clip.lastFrame() != sheet.frames) {
    throw ClipError(fmt::format("nothing moves after frame {}", clip.lastFrame()));
  }
  return clip;
}

}  // namespace jumblix
