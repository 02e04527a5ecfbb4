#pragma once

#include <string>

#include "content/sound/signal.hpp"

namespace jumblix::content::sound {

enum class AudioFormat { mp3, wav };

/// The format that a file's name asks for. Throws std::invalid_argument for any other ending.
AudioFormat formatOf(const std::string& path);

/// The bytes of a sound file. Both formats decode to exactly the frames given, so loops stay whole.
std::string encode(const Audio& audio, AudioFormat format);

/// Throws std::runtime_error if the bytes are no sound file.
Audio decode(std::string bytes);

}  // namespace jumblix::content::sound
