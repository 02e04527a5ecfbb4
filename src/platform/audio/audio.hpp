#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/callback.hpp"
#include "platform/core/time.hpp"
#include "platform/platform.hpp"

namespace jumblix {

/// A loaded sound file. It is freed when its last holder and its last play have let go.
class Sound;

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
  Callback<void(SoundEnd)> onComplete;  ///< At the start of a later frame, also after a stop.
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
};

}  // namespace jumblix
