/*
 * Reads scripts of sounds and parts into recordings, and finishes a mixed signal with filters,
 * room and level. Under each heading readLine collects layers into one shared list. A recording
 * holds that list together with its settings and mixes it only when its function is called, so the
 * script must be read to the end first.
 */
#include "content/sound/effects.hpp"

#include "content/sound/audio_file.hpp"
#include "content/sound/filters.hpp"
#include "content/sound/loudness.hpp"

namespace jumblix::content::sound {
namespace {

constexpr double rumbleHertz = 50;
/// Small ears tire of hiss.
constexpr double hissHertz = 9500;
constexpr double roomSeconds = 0.4;
constexpr double settleSeconds = 0.05;
constexpr double onsetSeconds = 0.001;

}  // namespace

Audio finished(Signal signal, const Finish& finish) {
  signal.resize(signal.size() + samplesIn(settleSeconds));
  cutBelow(signal, rumbleHertz);
  cutAbove(signal, hissHertz);
  addRoom(signal, {.wet = finish.room, .seconds = roomSeconds});
  if (finish.loop) {
    wrapAround(signal, samplesIn(*finish.loop));
  } else {
    // Only a single shot is trimmed and faded, as either would spoil the length or the seam of a
    // loop.
    trimTail(signal);
    fadeEdges(signal, onsetSeconds, 0);
  }
  Audio audio{{std::move(signal)}};
  // Levelling comes last because the filters, the room and the trimming all change the loudness.
  level(audio, momentLoudness, effectLoudness + finish.level);
  return audio;
}

void EffectReader::readLine(Line& line) {
  if (line.command() == "folder") {
    folder_ = line.subject() + '/';
  } else if (line.command() == "part") {
    beginLayers(false);
    // The part is entered while it is still empty; its layers arrive later through the shared
    // pointer.
    if (!parts_.emplace(line.subject(), layers_).second) {
      throw std::invalid_argument("there is already a part " + line.subject());
    }
  } else if (line.command() == "sound") {
    beginSound(line);
  } else if (layers_) {
    layers_->push_back(readLayer(line, parts_, looped_));
  } else {
    throw std::invalid_argument("a layer belongs under a sound or a part");
  }
}

void EffectReader::finish() {
  // Called for its check that the last block has layers; the new list is dropped at once.
  beginLayers(false);
  layers_.reset();
  folder_.clear();
}

void EffectReader::beginLayers(bool looped) {
  if (layers_ && layers_->empty()) throw std::invalid_argument("the last sound or part is empty");
  layers_ = std::make_shared<Layers>();
  looped_ = looped;
}

void EffectReader::beginSound(Line& line) {
  const std::string path = folder_ + line.subject();
  // Called only for its exception, so that a bad file ending fails while the script is read.
  formatOf(path);
  Finish finish{.level = line.number("level", 0)};
  finish.room = line.number("room", finish.room);
  if (line.has("loop")) finish.loop = line.amount("loop");
  beginLayers(finish.loop.has_value());
  recordings_.push_back({path, [path, finish, layers = layers_] {
                           // Dice made from the path alone keep a sound's random choices
                           // independent of the other sounds.
                           Dice dice(path);
                           const Take take{dice, 1, samplesIn(finish.loop.value_or(0))};
                           return finished(mix(*layers, take), finish);
                         }});
}

}  // namespace jumblix::content::sound
