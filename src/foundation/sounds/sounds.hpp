#pragma once

#include <array>
#include <optional>

#include "platform/audio/audio.hpp"

namespace jumblix {

enum class Reservation { homeMusic };

/// How many channels the game keeps for itself: one for each Reservation.
inline constexpr int reservedChannels = 1;

constexpr Channel getReservedChannel(Reservation id) {
  return static_cast<Channel>(id) + 1;
}

enum class SoundOption { allSounds, noMusic, mute };

/// The channels, shared by all sound tables. Sounds themselves are played through a SoundTable.
class Sounds {
public:
  explicit Sounds(const Platform& platform) : audio_(platform.audio), clock_(platform.clock) {}

  /// Before the first sound is loaded. Until then, and after destroySounds, a stop does nothing.
  void initSounds(int reserveChannels = reservedChannels);
  /// At exit.
  void destroySounds();

  /// Under `mute` nothing is loaded or played.
  void setSoundOption(SoundOption option, bool narration = false);

  /// Whatever plays there.
  void stopSound(Channel channel, Millis fadeOut = 0ms);

  /// The first free channel that has not just been stopped, so that a late stop meant for its last
  /// sound cannot hit the next.
  std::optional<Channel> getSafeChannell() const;
  int getReservedChannels() const { return reserved_; }
  bool isChannelReserved(Channel channel) const { return channel >= 1 && channel <= reserved_; }

private:
  friend class SoundTable;

  enum class State { waiting, running, destroyed };

  /// One play of a sound. Its channel may have gone on to another before its end is reported.
  struct Play {
    Channel channel;
    int number;
  };

  struct ChannelState {
    Millis lastStop = -10s;
    int lastPlay = 0;
    bool stopOrdered = false;
  };

  static bool exists(Channel channel) { return channel >= 1 && channel <= Audio::numChannels; }
  ChannelState& stateOf(Channel channel) { return channels_[channel - 1]; }
  const ChannelState& stateOf(Channel channel) const { return channels_[channel - 1]; }

  int nextPlayNumber() { return ++plays_; }
  void started(Play play, double volume);
  void ended(Play play);
  bool holdsChannel(Play play) const { return stateOf(play.channel).lastPlay == play.number; }

  Audio& audio_;
  const Clock& clock_;
  State state_ = State::waiting;
  SoundOption option_ = SoundOption::allSounds;
  bool narration_ = false;
  int reserved_ = 0;
  int plays_ = 0;
  std::array<ChannelState, Audio::numChannels> channels_;
};

}  // namespace jumblix
