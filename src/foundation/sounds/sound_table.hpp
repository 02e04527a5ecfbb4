#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/services.hpp"
#include "foundation/sounds/sounds.hpp"
#include "platform/display/node.hpp"

namespace jumblix {

struct SoundDef {
  std::string id;
  std::string fileName;
  std::optional<std::string> dir;  ///< In place of the folder of the call.
  bool isStream = false;
  bool noEcho = false;  ///< One instance at a time, in place of five.
  std::optional<Channel> reserveChannel;
  bool stopCurrent = false;  ///< A play first stops the running instances.
};

struct PlayParams {
  int loops = 0;      ///< Repeats after the first time; -1 is until it is stopped.
  double volume = 1;  ///< Outside 0 to 1 it counts as 1.
  Millis fadeIn = 0ms;
  std::optional<Millis> delay;
  std::optional<bool> stopCurrent;      ///< Else as the sound was defined.
  std::optional<Channel> forceChannel;  ///< Ignored when it is reserved.
  bool isNarration = false;
  Callback<bool()> startUnderCondition;  ///< Asked after the delay.
  Callback<> onCompleteFunc;             ///< It has ended by itself.
  Callback<> onForceStopFunc;            ///< It was stopped.
};

struct StopParams {
  Millis fadeOut = 0ms;
  std::optional<int> channelIndex;  ///< One instance, in place of all.
};

/// Where a play is. It is false when nothing was started; with a delay, until the sound starts.
class ChannelInfo {
public:
  explicit operator bool() const { return channel().has_value(); }
  std::optional<Channel> channel() const { return place_->channel; }
  /// Which of the sound's instances it is, from 1.
  std::optional<int> index() const { return place_->index; }

private:
  friend class SoundTable;
  struct Place {
    std::optional<Channel> channel;
    std::optional<int> index;
  };
  std::shared_ptr<Place> place_ = std::make_shared<Place>();
};

/// The sounds that one owner has loaded. They fall silent when it goes, so it is kept as a member
/// or, by soundsTableOf, on a node. An id that it lacks plays nothing.
///
///   SoundTable sounds_{services, soundsCommonDir, {{"pop", "pop.mp3"}}};
///   sounds_.playSound("pop", {.volume = 0.5});
class SoundTable : public Attachment {
public:
  explicit SoundTable(const Services& services);
  SoundTable(const Services& services, std::string_view dir,
             const std::vector<SoundDef>& soundsInit);
  ~SoundTable() override;
  SoundTable(const SoundTable&) = delete;
  SoundTable& operator=(const SoundTable&) = delete;

  /// Adds to those that it has.
  void loadSounds(std::string_view dir, const std::vector<SoundDef>& soundsInit);
  /// The same, but the whole table stays silent until completeSoundTable.
  void loadSoundsOnly(std::string_view dir, const std::vector<SoundDef>& soundsInit);
  void completeSoundTable();
  /// Stops and forgets every sound. None of their callbacks runs.
  void unloadSounds();

  bool empty() const { return entries_.empty(); }
  bool has(std::string_view id) const;

  /// The play is dropped when all instances of the sound are busy.
  ChannelInfo playSound(std::string_view id, PlayParams params = {});
  /// Also calls off delayed starts.
  void stopSound(std::string_view id, StopParams params = {});
  void stopAllSounds();
  /// Also while it waits for its delay, but not while it fades out after stopSound.
  bool isSoundPlaying(std::string_view id) const;
  /// Of every playing instance. A volume outside 0 to 1 does nothing.
  void setVolume(std::string_view id, double volume, Millis fadeTime = 0ms);

private:
  struct Instance {
    std::optional<Sounds::Play> play;
    bool stopOrdered = false;
    Task delayTimer;
  };
  struct Entry {
    SoundDef def;
    std::shared_ptr<Sound> sound;
    std::optional<Channel> reservedChannel;
    std::vector<Instance> instances;
  };

  void release() override { unloadSounds(); }

  const Entry* find(std::string_view id) const;
  Entry* find(std::string_view id);
  bool mayPlay(const PlayParams& params) const;
  Instance* freeInstance(Entry& entry) const;
  std::optional<Channel> channelFor(const Entry& entry, const PlayParams& params) const;
  void start(Entry& entry, Instance& instance, const PlayParams& params, const ChannelInfo& info);
  void finish(Instance& instance, Sounds::Play play, bool completed, const PlayParams& params);
  void stop(Instance& instance, Millis fadeOut);

  Audio& audio_;
  Timers& timers_;
  Sounds& sounds_;
  std::deque<Entry> entries_;  // A deque, because callbacks refer to entries while more are loaded.
  bool ready_ = false;
  Lifetime life_;
};

/// The table that goes with the node, made when it is first asked for.
SoundTable& soundsTableOf(const Services& services, Node& node);

}  // namespace jumblix
