#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "content/sound/signal.hpp"

// Recorded instruments, played from the General MIDI sound font.
namespace jumblix::content::sound {

struct Instrument {
  std::string_view name;
  int program = 0;
  /// A drum is one key of the drum kit, whatever note it is given.
  std::optional<int> drumKey;
};

/// Throws std::invalid_argument for an unknown name.
const Instrument& instrumentNamed(std::string_view name);

/// Reads the letter and the sharp or flat at the start of `text` and removes them; C is 0.
int takePitchClass(std::string_view& text);

/// The MIDI key of a note such as "C4" (60), "F#5" or "Bb2". Throws std::invalid_argument.
int parseKey(std::string_view text);

struct Note {
  /// In seconds.
  double start = 0;
  double length = 0;
  int key = 60;
  /// From 1 to 127.
  int velocity = 96;
};

/// Plays the notes and lets the last one ring out. May be called from any thread.
Signal play(const Instrument& instrument, std::span<const Note> notes);

}  // namespace jumblix::content::sound
