/*
 * Keeps the state of the audio channels that all sound tables share: when each was last stopped
 * and which play last started on it. Stops work only between initSounds and destroySounds.
 */
#include "foundation/sounds/sounds.hpp"

#include "platform/time/clock.hpp"

namespace jumblix {
namespace {

constexpr Millis restAfterStop = 70ms;

}  // namespace

void Sounds::initSounds(int reserveChannels) {
  reserved_ = audio_.reserveChannels(reserveChannels);
  state_ = State::running;
}

void Sounds::destroySounds() {
  // Must come before the state changes, since stopSound does nothing unless the state is running.
  for (Channel channel = 1; channel <= Audio::numChannels; ++channel) stopSound(channel);
  reserved_ = audio_.reserveChannels(0);
  state_ = State::destroyed;
}

void Sounds::setSoundOption(SoundOption option, bool narration) {
  option_ = option;
  narration_ = narration;
}

void Sounds::stopSound(Channel channel, Millis fadeOut) {
  if (state_ != State::running || !exists(channel) || !audio_.isPlaying(channel)) return;

  stateOf(channel).lastStop = clock_.now();
  stateOf(channel).stopOrdered = true;
  if (fadeOut > 0ms) return audio_.fadeOut(channel, fadeOut);
  audio_.stop(channel);
}

std::optional<Channel> Sounds::getSafeChannell() const {
  for (Channel channel = reserved_ + 1; channel <= Audio::numChannels; ++channel) {
    // A channel stopped at 1000 ms is still refused at 1070 ms and allowed just after.
    const bool rested = clock_.now() - stateOf(channel).lastStop > restAfterStop;
    if (rested && !audio_.isPlaying(channel)) return channel;
  }
  return std::nullopt;
}

void Sounds::started(Play play, double volume) {
  stateOf(play.channel).lastPlay = play.number;
  stateOf(play.channel).stopOrdered = false;
  audio_.setVolume(play.channel, volume);
}

void Sounds::ended(Play play) {
  // If play 8 has started on the channel before the end of play 7 arrives, 8 keeps its volume and
  // stop mark.
  if (!holdsChannel(play)) return;
  stateOf(play.channel).stopOrdered = false;
  audio_.setVolume(play.channel, 1);
}

}  // namespace jumblix
