#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/audio/speaker_opening.hpp"
#include "platform/core/callback.hpp"
#include "platform/core/time.hpp"
#include "platform/platform.hpp"

namespace jumblix {

/// A loaded sound file. It is freed when its last holder and its last play have let go.
class Sound;
class SampleSource;
class Voice;

/// From 1 to Audio::numChannels.
using Channel = int;

struct SoundEnd {
  Channel channel;
  bool completed;  ///< False when it was stopped or faded out.
};

struct PlayOptions {
  /// Any free channel that is not reserved, when left out. A named channel that is busy refuses
  /// the play, unless it is fading out: then the old play is stopped.
  std::optional<Channel> channel;
  int loops = 0;  ///< Repeats after the first time; -1 is for ever.
  Millis fadeIn = 0ms;
  Callback<void(SoundEnd)> onComplete;  ///< Also after a stop, but never inside a call.
};

/// 32 channels whose state runs on the game clock, with or without a sound device.
class Audio {
public:
  static constexpr int numChannels = 32;
  enum class Output { none, device };
  enum class Loading { whole, streamed };

  /// `platform` may still be under construction.
  Audio(const Platform& platform, Output output);
  ~Audio();

  /// A missing or damaged file gives null and a `missing` event.
  std::shared_ptr<Sound> load(std::string_view path, Loading loading = Loading::whole);
  Millis duration(const Sound& sound) const;

  /// Keeps channels 1 to `count` for plays that name them. Answers how many it kept.
  int reserveChannels(int count);
  /// Nothing when the sound is null or no channel is to be had.
  std::optional<Channel> play(const std::shared_ptr<Sound>& sound, PlayOptions options = {});
  /// The channel is free at once.
  void stop(Channel channel);
  /// Stops at the end of the fade, and leaves the channel's volume as it was.
  void fadeOut(Channel channel, Millis time);
  bool isPlaying(Channel channel) const;

  /// Volume belongs to the channel and outlasts its plays. A fade to 0 keeps playing.
  double volume(Channel channel) const;
  void setVolume(Channel channel, double volume);
  void fadeTo(Channel channel, double volume, Millis time);

  int numPlaying() const;
  /// Moves the channels on to the clock's time and reports the plays that have ended.
  void update();
  /// Silences the device while the game clock stands still.
  void setSuspended(bool suspended);

  /// Whether there is a device that plays. It opens while the game starts, and may not be open yet.
  bool audible() const;
  /// Until the device is open or has proved absent.
  void awaitDevice() const;
  /// Sounds beside the channels, as a video's sound track does. Null when nothing is audible.
  std::shared_ptr<Voice> playBeside(std::unique_ptr<SampleSource> source);

private:
  /// A level that moves in a straight line and then stays.
  struct Ramp {
    double from = 1;
    double to = 1;
    Millis start{};
    Millis time{};

    double at(Millis now) const;
  };
  struct Play {
    std::shared_ptr<Sound> sound;
    std::shared_ptr<Voice> voice;  ///< Null without a device.
    Ramp envelope;                 ///< Its fade-in or fade-out.
    std::optional<Millis> end;
    std::optional<Millis> fadeOutEnd;
    Callback<void(SoundEnd)> onComplete;
  };
  struct ChannelState {
    Ramp volume;
    std::optional<Play> play;
  };
  struct Report {
    SoundEnd end;
    Callback<void(SoundEnd)> onComplete;
  };

  static bool exists(Channel channel) { return channel >= 1 && channel <= numChannels; }
  ChannelState& state(Channel channel) { return channels_[channel - 1]; }
  const ChannelState& state(Channel channel) const { return channels_[channel - 1]; }
  std::optional<Channel> freeChannel() const;
  std::optional<Channel> claim(Channel channel);
  double gain(Channel channel) const;
  void passGainOn(Channel channel);
  void finish(Channel channel, bool completed);

  const Platform& platform_;
  SpeakerOpening speaker_;
  std::array<ChannelState, numChannels> channels_;
  std::deque<Report> reports_;
  int reserved_ = 0;
};

}  // namespace jumblix
