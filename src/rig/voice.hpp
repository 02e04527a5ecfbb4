#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "characters/sounds_chars.hpp"
#include "foundation/sounds/sound_table.hpp"

namespace jumblix {

/// Each plays one sound at a time.
enum class SoundGroup { mouth, body };

struct VoiceParams {
  SoundGroup soundGroup = SoundGroup::mouth;
  std::string_view randTableIdIfMissing;  ///< Stands in for a voice group that is not loaded.
  int loops = 0;
  Millis fadeIn = 0ms;
  Millis endWithFadeOut = 0ms;           ///< For a later stop that names no fade of its own.
  std::optional<bool> stopWhenAnimEnds;  ///< Unless given, a sound that loops does.
  Callback<> onCompleteFunc;
};

/// The current character's recordings for the current room, and what it is saying.
class Voice {
public:
  explicit Voice(const Services& services) : services_(services), table_(services) {}

  /// Keeps what is loaded when neither has changed.
  void loadCharSounds(CharID id, RoomID room);
  void unloadCharSounds();

  void setSportSoundsAllowed(bool allowed) { sportSoundsAllowed_ = allowed; }
  bool sportSoundsAllowed() const { return sportSoundsAllowed_; }

  /// The next recording of a voice group ("chew_long"), in place of what the sound group plays.
  void playSoundFromCharTable(std::string_view randTableId, const VoiceParams& params = {});
  void stopSoundFromCharTable(SoundGroup group = SoundGroup::mouth,
                              std::optional<Millis> fadeOut = {});
  /// A clip has been replaced or stopped: so are the sounds that were to end with it.
  void clearPrevAnim();

private:
  struct ChannelData {
    Channel channel;
    bool stopWhenAnimEnds;
    Millis endWithFadeOut;
  };

  RandomTable<std::string>* bagFor(std::string_view id, std::string_view ifMissing);
  void playCharSoundGroup(std::string_view id, const VoiceParams& params);
  std::optional<ChannelData>& playing(SoundGroup group) {
    return playing_[static_cast<std::size_t>(group)];
  }

  const Services& services_;
  SoundTable table_;
  VoiceBags bags_;
  std::optional<std::pair<CharID, RoomID>> loadedFor_;
  std::array<std::optional<ChannelData>, 2> playing_;
  bool sportSoundsAllowed_ = false;
  Lifetime life_;
};

}  // namespace jumblix
