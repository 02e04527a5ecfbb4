/*
 * Builds the list of channels that a clip file can animate. For each track, `fieldsOf` gives the
 * keyframe fields and what stands in for an unwritten one, and `nameOf` makes the name;
 * `allChannels` joins them in the order of `allTracks`. The list is made on the first call and
 * shared from then on.
 */
#include "animations/channels.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace jumblix {
namespace {

using enum Channel::IfUnwritten;

struct TrackField {
  std::optional<double> Keyframe::*field;
  Channel::IfUnwritten ifUnwritten = zero;
};

std::vector<TrackField> fieldsOf(TrackId track) {
  using K = Keyframe;
  switch (track) {
    case TrackId::root: return {{&K::x}, {&K::y}, {&K::rot}};
    case TrackId::shadow: return {{&K::x}, {&K::xSc, one}, {&K::ySc, one}, {&K::alpha, one}};
    case TrackId::pelvisGr: return {{&K::x}, {&K::y, error}, {&K::rot}};
    case TrackId::headGr: return {{&K::rot}, {&K::dy, leftOut}};
    case TrackId::leg1Whole:
    case TrackId::leg2Whole: return {{&K::x, error}, {&K::y, error}, {&K::rot}};
    // A track without a case of its own can only rotate.
    default: return {{&K::rot}};
  }
}

std::string nameOf(TrackId track, std::optional<double> Keyframe::*field) {
  if (field == &Keyframe::rot) return std::string(trackName(track));
  const auto* named = std::ranges::find(keyframeFields, field, &KeyframeField::member);
  // The found entry is used at once, so each field in `fieldsOf` other than `rot` must be in
  // `keyframeFields`.
  return fmt::format("{}.{}", trackName(track), named->name);
}

}  // namespace

const std::vector<Channel>& allChannels() {
  static const auto channels = [] {
    std::vector<Channel> all;
    for (const TrackId track : allTracks) {
      for (const auto& [field, ifUnwritten] : fieldsOf(track)) {
        all.push_back({nameOf(track, field), track, field, ifUnwritten});
      }
    }
    return all;
  }();
  return channels;
}

}  // namespace jumblix
