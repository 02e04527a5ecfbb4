#pragma once

#include <memory>
#include <string>

#include "platform/audio/sample_source.hpp"
#include "platform/core/time.hpp"

namespace jumblix {

/// The sound of an MP4 file from a given time on. Null when it has none.
std::unique_ptr<SampleSource> openSoundTrack(std::shared_ptr<const std::string> bytes, Millis from);

}  // namespace jumblix
