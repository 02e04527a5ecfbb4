/*
 * Keeps the state of the channels on the game clock and mirrors it in the mixer's voices when a
 * device is open. A play's end is worked out from its sound's duration, not heard from the device,
 * so callbacks come at the same game time without one. Stops, fades and natural ends meet in
 * finish(), which frees the channel and queues a report. update() passes the gains on, finds the
 * plays that are due and then calls the callbacks.
 */
#include "platform/audio/audio.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/sound.hpp"
#include "platform/audio/speaker.hpp"
#include "platform/core/journal.hpp"
#include "platform/files/files.hpp"
#include "platform/time/clock.hpp"

namespace jumblix {

// A ramp from 0 to 1 that starts at 1000 ms and takes 200 ms is at 0.25 at 1050 ms. A ramp of no
// length counts as reached from its start, which also keeps the division away from zero.
double Audio::Ramp::at(Millis now) const {
  return reached(now, start + time) ? to : std::lerp(from, to, (now - start) / time);
}

Audio::Audio(const Platform& platform, Output output)
    : platform_(platform), speaker_(output == Output::device) {}

bool Audio::audible() const {
  return speaker_.get() != nullptr;
}

void Audio::awaitDevice() const {
  speaker_.wait();
}

Audio::~Audio() = default;

std::shared_ptr<Sound> Audio::load(std::string_view path, Loading loading) {
  auto sound = Sound::load(platform_.files, path, loading);
  if (!sound) platform_.files.lacks(path);
  return sound;
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): one of the service's calls
Millis Audio::duration(const Sound& sound) const {
  return sound.duration();
}

// A count of 40 is cut to 32, after which freeChannel() has nothing to search and only named
// channels can play.
int Audio::reserveChannels(int count) {
  return reserved_ = std::clamp(count, 0, numChannels);
}

std::optional<Channel> Audio::freeChannel() const {
  // One whose end has not been reported yet comes last: that report may reset its volume.
  std::optional<Channel> justEnded;
  // With 4 channels reserved the search begins at 5.
  for (Channel channel = reserved_ + 1; channel <= numChannels; ++channel) {
    if (isPlaying(channel)) continue;
    const auto aboutIt = [channel](const Report& report) { return report.end.channel == channel; };
    if (std::ranges::none_of(reports_, aboutIt)) return channel;
    if (!justEnded) justEnded = channel;
  }
  return justEnded;
}

// Answers the channel if it can be used now. Stopping a fading play empties the channel at once,
// so the second test then finds it free. A number out of range fails exists() before state() could
// index with it.
std::optional<Channel> Audio::claim(Channel channel) {
  if (isPlaying(channel) && state(channel).play->fadeOutEnd) stop(channel);
  return exists(channel) && !isPlaying(channel) ? std::optional(channel) : std::nullopt;
}

std::optional<Channel> Audio::play(const std::shared_ptr<Sound>& sound, PlayOptions options) {
  if (!sound) return std::nullopt;
  const std::optional<Channel> channel = options.channel ? claim(*options.channel) : freeChannel();
  if (!channel) return std::nullopt;

  const Millis now = platform_.clock.now();
  // The play must be in place before gain() is called below, since gain() reads its envelope.
  Play& play = state(*channel).play.emplace(
      Play{.sound = sound,
           .envelope = {.from = 0, .to = 1, .start = now, .time = options.fadeIn},
           .onComplete = std::move(options.onComplete)});
  // A sound of 500 ms with 2 loops ends after 1500 ms. Endless plays get no end, so only a stop or
  // a fade-out finishes them.
  if (options.loops >= 0) play.end = now + sound->duration() * (options.loops + 1.0);
  Speaker* speaker = speaker_.get();
  if (auto source = speaker ? sound->open(options.loops) : nullptr) {
    play.voice = std::make_shared<Voice>(std::move(source), gain(*channel));
    speaker->mixer().add(play.voice);
  }
  platform_.journal.record(Journal::Type::sound, sound->path());
  return channel;
}

// The voice takes no channel, so stop(), numPlaying() and the channel volumes do not reach it. The
// caller steers it through the pointer.
std::shared_ptr<Voice> Audio::playBeside(std::unique_ptr<SampleSource> source) {
  Speaker* speaker = speaker_.get();
  if (!speaker || !source) return nullptr;
  auto voice = std::make_shared<Voice>(std::move(source), 1);
  speaker->mixer().add(voice);
  return voice;
}

void Audio::stop(Channel channel) {
  if (isPlaying(channel)) finish(channel, false);
}

void Audio::fadeOut(Channel channel, Millis time) {
  if (!isPlaying(channel)) return;
  if (time <= 0ms) return stop(channel);
  const Millis now = platform_.clock.now();
  Play& play = *state(channel).play;
  // Starts from the present level, so a fade-in caught at 0.5 falls from 0.5 instead of jumping to
  // 1 first.
  play.envelope = {.from = play.envelope.at(now), .to = 0, .start = now, .time = time};
  play.fadeOutEnd = now + time;
}

bool Audio::isPlaying(Channel channel) const {
  return exists(channel) && state(channel).play;
}

double Audio::volume(Channel channel) const {
  return exists(channel) ? state(channel).volume.at(platform_.clock.now()) : 0;
}

void Audio::setVolume(Channel channel, double volume) {
  fadeTo(channel, volume, 0ms);
}

void Audio::fadeTo(Channel channel, double volume, Millis time) {
  // NaN is turned away here because std::clamp would let it through.
  if (!exists(channel) || std::isnan(volume)) return;
  // The old ramp is read before it is replaced, so a fade that interrupts another goes on from the
  // level it had reached.
  state(channel).volume = {.from = this->volume(channel),
                           .to = std::clamp(volume, 0.0, 1.0),
                           .start = platform_.clock.now(),
                           .time = time};
  passGainOn(channel);
}

int Audio::numPlaying() const {
  return static_cast<int>(
      std::ranges::count_if(channels_, [](const ChannelState& c) { return c.play.has_value(); }));
}

// The channel must be playing: the envelope is read without a test.
double Audio::gain(Channel channel) const {
  return volume(channel) * state(channel).play->envelope.at(platform_.clock.now());
}

void Audio::passGainOn(Channel channel) {
  const std::optional<Play>& play = state(channel).play;
  if (play && play->voice) play->voice->setGain(gain(channel));
}

// Needs a playing channel. The play is taken out before its report is queued, so the channel can
// be used again before the callback has run.
void Audio::finish(Channel channel, bool completed) {
  Play play = *std::exchange(state(channel).play, std::nullopt);
  // The device lags a little behind the game clock, so a completed voice is left to ring out.
  if (play.voice && !completed) play.voice->stop();
  platform_.journal.record(Journal::Type::soundEnd, play.sound->path());
  reports_.push_back({{channel, completed}, std::move(play.onComplete)});
}

void Audio::update() {
  const Millis now = platform_.clock.now();
  const auto due = [now](std::optional<Millis> time) { return time && reached(now, *time); };
  for (Channel channel = 1; channel <= numChannels; ++channel) {
    passGainOn(channel);
    const std::optional<Play>& play = state(channel).play;
    // A play that was fading out counts as not completed, even when its sound ran out first.
    if (play && (due(play->end) || due(play->fadeOutEnd))) finish(channel, !play->fadeOutEnd);
  }
  // What these callbacks stop is reported in the next frame.
  for (std::size_t left = reports_.size(); left > 0; --left) {
    // The report stays in the queue while its callback runs, so freeChannel() still picks that
    // channel last.
    const Report report = reports_.front();
    report.onComplete(report.end);
    reports_.pop_front();
  }
}

void Audio::setSuspended(bool suspended) {
  speaker_.setPaused(suspended);
}

}  // namespace jumblix
