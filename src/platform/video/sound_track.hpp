#pragma once

#include <memory>
#include <string>

#include "platform/audio/sample_source.hpp"
#include "platform/core/time.hpp"

namespace jumblix {

class Track;

/// The sound of an MP4 file from a given time on, of its sound track as Track::open gives it. Null
/// when there is none, or it cannot be played.
std::unique_ptr<SampleSource> openSoundTrack(std::unique_ptr<Track> track, Millis from);

}  // namespace jumblix
