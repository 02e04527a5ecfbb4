/*
 * Renders notes to a mono signal with FluidSynth and a SoundFont. play has eventsOf turn the notes
 * into key events sorted by block, lets a fresh Player carry them out in that order, and trims the
 * result. For use from several threads, one global mutex covers the start of a synthesiser and a
 * lock per slot covers the first load of a program. The parsing functions turn names such as C4
 * into key numbers.
 */
#include "content/sound/instruments.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include <fluidsynth.h>

#include "content/sound/script.hpp"

namespace jumblix::content::sound {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int drumBank = 128;
constexpr double ringOutSeconds = 2.5;

/// FluidSynth works in blocks of this many samples, and starts notes only between them.
constexpr std::size_t block = 64;

// The second value is the program. The third, given only for drums, is the key that selects the
// sound in the drum bank.
constexpr auto instruments = std::to_array<Instrument>({
    {"electric_piano", 4}, {"celesta", 8},        {"glockenspiel", 9},   {"music_box", 10},
    {"vibraphone", 11},    {"marimba", 12},       {"xylophone", 13},     {"organ", 16},
    {"accordion", 21},     {"harmonica", 22},     {"nylon_guitar", 24},  {"steel_guitar", 25},
    {"jazz_guitar", 26},   {"clean_guitar", 27},  {"upright_bass", 32},  {"electric_bass", 33},
    {"pizzicato", 45},     {"harp", 46},          {"timpani", 47},       {"strings", 48},
    {"trumpet", 56},       {"trombone", 57},      {"tuba", 58},          {"muted_trumpet", 59},
    {"horn", 60},          {"brass", 61},         {"saxophone", 65},     {"bassoon", 70},
    {"clarinet", 71},      {"piccolo", 72},       {"flute", 73},         {"recorder", 74},
    {"whistling", 78},     {"ocarina", 79},       {"banjo", 105},        {"kalimba", 108},
    {"steel_drum", 114},

    {"kick", 0, 36},       {"rim", 0, 37},        {"snare", 0, 38},      {"clap", 0, 39},
    {"hi_hat", 0, 42},     {"crash", 0, 49},      {"tambourine", 0, 54}, {"splash", 0, 55},
    {"cowbell", 0, 56},    {"bongo", 0, 60},      {"conga", 0, 63},      {"shaker", 0, 70},
    {"claves", 0, 75},     {"wood_block", 0, 76}, {"triangle", 0, 81},   {"sleigh_bells", 0, 83},
});

// Events compare by their fields in this order, so within a block the releases, with velocity 0,
// come before the strikes. Were a strike sorted first, the release of the old note would end the
// new one.
struct KeyEvent {
  std::size_t block;
  /// 0 releases the key.
  int velocity;
  int key;

  auto operator<=>(const KeyEvent&) const = default;  // NOLINT(modernize-use-nullptr)
};

std::vector<KeyEvent> eventsOf(const Instrument& instrument, std::span<const Note> notes) {
  std::vector<KeyEvent> events;
  for (const Note& note : notes) {
    // A key that is struck again is let go first, or its late release would end the new note.
    double end = note.start + note.length;
    // Key 60 held from 0 to 1 second and struck again at 0.5 is let go at 0.5.
    for (const Note& other : notes) {
      if (other.key == note.key && other.start > note.start) end = std::min(end, other.start);
    }
    const int key = instrument.drumKey.value_or(note.key);
    const std::size_t start = samplesIn(note.start) / block;
    events.push_back({start, note.velocity, key});
    // A release in the note's own block would sort before its strike and leave the key sounding,
    // so it comes one block later at the earliest.
    events.push_back({std::max(samplesIn(end) / block, start + 1), 0, key});
  }
  std::ranges::sort(events);
  return events;
}

using Settings = std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)>;
using Synth = std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)>;

/// FluidSynth fills global tables when it first makes a synthesiser or opens a font.
std::mutex starting;

Settings makeSettings() {
  Settings settings(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
  // Samples are loaded when a program is selected and not with the font, so a player loads only
  // the program it needs.
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
    fluid_settings_setint(settings.get(), unwanted, 0);
  }
  return settings;
}

void playUntil(fluid_synth_t* synth, std::size_t endBlock, Signal& signal) {
  // Counting what is already rendered makes this do nothing for a second event in the same block.
  while (signal.size() < endBlock * block) {
    std::array<float, block> left{};
    std::array<float, block> right{};
    fluid_synth_write_float(synth, block, left.data(), 0, 1, right.data(), 0, 1);
    for (std::size_t i = 0; i < block; ++i) signal.push_back(left[i] + right[i]);
  }
}

/// A synthesiser with the instrument on its first channel.
class Player {
public:
  explicit Player(const Instrument& instrument) {
    std::unique_lock lock(starting);
    synth_.reset(new_fluid_synth(settings_.get()));
    const int font = fluid_synth_sfload(synth_.get(), soundFont, 0);
    // Selecting the program, which unpacks its samples, stays outside the global lock so that
    // different programs can load at the same time.
    lock.unlock();
    const int bank = instrument.drumKey ? drumBank : 0;
    if (font == FLUID_FAILED ||
        fluid_synth_program_select(synth_.get(), 0, font, bank, instrument.program) != FLUID_OK) {
      throw std::runtime_error("cannot load " + std::string(instrument.name) + " from " +
                               soundFont);
    }
  }

  Signal perform(std::span<const KeyEvent> events) {
    Signal signal;
    for (const KeyEvent& event : events) {
      playUntil(synth_.get(), event.block, signal);
      // MIDI treats a strike with velocity 0 as a release, so both kinds of event go through this
      // call.
      fluid_synth_noteon(synth_.get(), 0, event.key, event.velocity);
    }
    // The signal ends at the last event here, so this adds 2.5 seconds, rounded down to a block,
    // for the notes to fade.
    playUntil(synth_.get(), (signal.size() + samplesIn(ringOutSeconds)) / block, signal);
    return signal;
  }

private:
  // Members are destroyed in reverse order, so the settings must be declared first to outlive the
  // synthesiser that uses them.
  Settings settings_ = makeSettings();
  Synth synth_{nullptr, delete_fluid_synth};
};

/// Unpacking samples is the costly part, and FluidSynth shares them for as long as any synthesiser
/// holds them. So the first use of a program leaves an idle player behind.
void keepLoaded(const Instrument& instrument) {
  struct Keeper {
    std::mutex loading;
    std::optional<Player> player;
  };
  // Programs 0 to 127 have a slot each. The drums, which share program 0 in the table, use slot
  // 128.
  static std::array<Keeper, drumBank + 1> keepers;
  Keeper& keeper = keepers.at(instrument.drumKey ? drumBank : instrument.program);
  const std::scoped_lock lock(keeper.loading);
  // If loading throws, the player stays empty and the next call tries again.
  if (!keeper.player) keeper.player.emplace(instrument);
}

}  // namespace

const Instrument& instrumentNamed(std::string_view name) {
  return rowNamed(instruments, name, "instrument");
}

// Cuts the letter and the accidental off the front of `text` and leaves the rest to the caller.
// The result can fall outside 0 to 11: Cb gives -1 and B# gives 12.
int takePitchClass(std::string_view& text) {
  constexpr std::string_view letters = "C D EF G A B";
  // The position in `letters` is the number of semitones above C, so the blanks count: F is at 5.
  const std::size_t letter = text.empty() ? std::string_view::npos : letters.find(text.front());
  if (letter == std::string_view::npos) {
    throw std::invalid_argument('"' + std::string(text) + "\" does not start with a note");
  }
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

int parseKey(std::string_view text) {
  std::string_view octave = text;
  const int pitchClass = takePitchClass(octave);
  // Exactly one digit may remain, so C10 and C##4 are refused.
  if (octave.size() != 1 || octave.front() < '0' || octave.front() > '8') {
    throw std::invalid_argument("the note " + std::string(text) + " needs an octave from 0 to 8");
  }
  // C4 becomes 0 + 12 * 5 = 60, and Cb4 becomes 59, the same key as B3.
  return pitchClass + 12 * (octave.front() - '0' + 1);
}

Signal play(const Instrument& instrument, std::span<const Note> notes) {
  // This comes first so that the fresh player below shares the loaded samples instead of unpacking
  // them again.
  keepLoaded(instrument);
  // A used synthesiser carries traces of its earlier notes, which would tie a sound to the order
  // of the jobs.
  Signal signal = Player(instrument).perform(eventsOf(instrument, notes));
  trimTail(signal);
  // The check has to follow the trimming, as the ring-out gives even a silent performance some
  // length.
  if (signal.empty()) throw std::runtime_error(std::string(instrument.name) + " stays silent");
  return signal;
}

}  // namespace jumblix::content::sound
