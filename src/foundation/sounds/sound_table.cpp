/*
 * Loads named sounds for one owner and plays each through a small set of instances. A play looks
 * up its entry, takes a free instance, perhaps waits on that instance's timer, and then gets a
 * channel from the audio layer. The play number given out by the shared Sounds object ties the
 * instance, the channel and the end callback together, so a late end cannot disturb a newer play.
 * Entries must be completed after loading before any lookup finds them.
 */
#include "foundation/sounds/sound_table.hpp"

#include <algorithm>

#include "foundation/display/attachments.hpp"
#include "platform/time/timers.hpp"

namespace jumblix {
namespace {

constexpr int instancesPerSound = 5;

// Both ends count. NaN fails the comparisons, so it is refused too.
bool isVolume(double volume) {
  return volume >= 0 && volume <= 1;
}

}  // namespace

SoundTable::SoundTable(const Services& services)
    : audio_(services.audio), timers_(services.timers), sounds_(services.sounds) {}

SoundTable::SoundTable(const Services& services, std::string_view dir,
                       const std::vector<SoundDef>& soundsInit)
    : SoundTable(services) {
  loadSounds(dir, soundsInit);
}

SoundTable::~SoundTable() {
  unloadSounds();
}

void SoundTable::loadSounds(std::string_view dir, const std::vector<SoundDef>& soundsInit) {
  loadSoundsOnly(dir, soundsInit);
  completeSoundTable();
}

void SoundTable::loadSoundsOnly(std::string_view dir, const std::vector<SoundDef>& soundsInit) {
  // Definitions passed while muted are not kept, so turning the sound on later does not bring them
  // in.
  if (sounds_.option_ == SoundOption::mute) return;

  for (const SoundDef& def : soundsInit) {
    // Nothing is put between folder and file name, so the folder must end in its own slash:
    // "sounds/" and "pop.mp3" give "sounds/pop.mp3".
    const std::string path = def.dir.value_or(std::string(dir)) + def.fileName;
    const auto loading = def.isStream ? Audio::Loading::streamed : Audio::Loading::whole;
    entries_.push_back({.def = def, .sound = audio_.load(path, loading)});
  }
  // The new entries have no instances yet, and freeInstance takes the front one without asking.
  // While this is false, find hides the whole table and keeps such entries out of reach.
  ready_ = false;
}

void SoundTable::completeSoundTable() {
  if (sounds_.option_ == SoundOption::mute) return;

  for (Entry& entry : entries_) {
    // Timers and end callbacks refer to instances inside this vector, so one filled by an earlier
    // load must not be resized.
    if (!entry.instances.empty()) continue;
    const std::optional<Channel> wanted = entry.def.reserveChannel;
    entry.instances.resize(entry.def.noEcho || wanted ? 1 : instancesPerSound);
    // Reservations are read here, so they must be made before the table is completed. With one
    // channel reserved, a wish for 1 is kept. A wish for 2 is dropped, but the sound still has a
    // single instance.
    if (wanted && sounds_.isChannelReserved(*wanted)) entry.reservedChannel = wanted;
  }
  ready_ = true;
}

void SoundTable::unloadSounds() {
  stopAllSounds();
  // Owners taken from the old lifetime stop being alive here. start and finish test that before
  // they touch an instance again, because the next line destroys the instances.
  life_.renew();
  entries_.clear();
}

bool SoundTable::has(std::string_view id) const {
  return find(id) != nullptr;
}

const SoundTable::Entry* SoundTable::find(std::string_view id) const {
  if (!ready_) return nullptr;
  // With duplicate ids the first one loaded wins.
  const auto found =
      std::ranges::find_if(entries_, [id](const Entry& entry) { return entry.def.id == id; });
  return found == entries_.end() ? nullptr : &*found;
}

SoundTable::Entry* SoundTable::find(std::string_view id) {
  // as_const picks the const overload, which would otherwise be this method calling itself.
  // Casting const away is allowed because this overload only runs on a table that is not const.
  return const_cast<Entry*>(std::as_const(*this).find(id));
}

ChannelInfo SoundTable::playSound(std::string_view id, PlayParams params) {
  // Copies share one Place, so the copy returned before a delayed start is filled in when start
  // writes to it.
  ChannelInfo info;
  Entry* entry = find(id);
  // Mute and narration are asked here only, not again when a delay is over.
  if (!entry || !mayPlay(params)) return info;

  if (params.stopCurrent.value_or(entry->def.stopCurrent)) stopSound(id);
  Instance* instance = freeInstance(*entry);
  if (!instance) return info;

  if (const std::optional<Millis> delay = params.delay) {
    // The raw pointers stay valid while more sounds are loaded, since the deque only grows at its
    // end and filled instance vectors are left alone. The lifetime covers unloading.
    instance->delayTimer =
        timers_.after(*delay, life_, [this, entry, instance, params = std::move(params), info] {
          start(*entry, *instance, params, info);
        });
  } else {
    start(*entry, *instance, params, info);
  }
  return info;
}

bool SoundTable::mayPlay(const PlayParams& params) const {
  return sounds_.option_ != SoundOption::mute && (!params.isNarration || sounds_.narration_);
}

SoundTable::Instance* SoundTable::freeInstance(Entry& entry) const {
  for (Instance& instance : entry.instances) {
    if (!instance.play && !instance.delayTimer.pending()) return &instance;
  }

  // A sound with a single instance may start again while its last play fades out.
  Instance& only = entry.instances.front();
  if (entry.instances.size() > 1 || only.delayTimer.pending()) return nullptr;
  // Sounds::stopSound can stop the reserved channel directly. That marks the channel and not the
  // instance, so both marks are looked at.
  const bool channelStopped =
      entry.reservedChannel && sounds_.stateOf(*entry.reservedChannel).stopOrdered;
  return only.stopOrdered || channelStopped ? &only : nullptr;
}

std::optional<Channel> SoundTable::channelFor(const Entry& entry, const PlayParams& params) const {
  // The sound's own reserved channel goes before a forced one. With channel 1 reserved, forcing 1
  // on another sound has no effect, while forcing 2 does.
  if (entry.reservedChannel) return entry.reservedChannel;
  const std::optional<Channel> forced = params.forceChannel;
  const bool usable = forced && Sounds::exists(*forced) && !sounds_.isChannelReserved(*forced);
  return usable ? forced : std::nullopt;
}

void SoundTable::start(Entry& entry, Instance& instance, const PlayParams& params,
                       const ChannelInfo& info) {
  instance.delayTimer.cancel();
  const Owner loaded = life_;
  // The condition may unload this table, and then entry and instance are gone. So the lifetime is
  // tested after the call, and before either is used again.
  if (params.startUnderCondition && !(params.startUnderCondition() && loaded.alive())) return;

  // Taken before the play starts, because the end callback has to carry it. If no channel is given
  // the number is simply skipped.
  const int number = sounds_.nextPlayNumber();
  const auto onEnd = [this, &instance, number, params](SoundEnd end) {
    finish(instance, {end.channel, number}, end.completed, params);
  };
  const std::optional<Channel> channel =
      audio_.play(entry.sound, {.channel = channelFor(entry, params),
                                .loops = params.loops,
                                .fadeIn = params.fadeIn,
                                .onComplete = {life_, onEnd}});
  if (!channel) return;

  instance.play = {*channel, number};
  instance.stopOrdered = false;
  sounds_.started(*instance.play, isVolume(params.volume) ? params.volume : 1);
  *info.place_ = {channel, static_cast<int>(&instance - entry.instances.data()) + 1};
}

void SoundTable::finish(Instance& instance, Sounds::Play play, bool completed,
                        const PlayParams& params) {
  // After destroySounds no callback runs any more and the instance is left as it is.
  if (sounds_.state_ == Sounds::State::destroyed) return;

  // A newer play may have taken the instance, before the callback or inside it.
  const auto holdsInstance = [&] { return instance.play && instance.play->number == play.number; };
  const Owner loaded = life_;
  sounds_.ended(play);
  if (!completed) {
    // A play that completes after its stop was ordered, or after a newer play took its instance,
    // calls neither callback. The instance is released only afterwards, so it still counts as busy
    // inside onCompleteFunc.
    params.onForceStopFunc();
  } else if (holdsInstance() && !instance.stopOrdered) {
    params.onCompleteFunc();
  }
  // The lifetime goes first, as a callback may have unloaded the instance. The number matters when
  // onForceStopFunc replays a sound with one instance: if play 10 ends and play 11 already holds
  // the instance, clearing it would lose 11.
  if (loaded.alive() && holdsInstance()) {
    instance.play.reset();
    instance.stopOrdered = false;
  }
}

void SoundTable::stopSound(std::string_view id, StopParams params) {
  Entry* entry = find(id);
  if (!entry) return;

  int index = 0;
  for (Instance& instance : entry->instances) {
    ++index;
    // Without channelIndex the index is compared with itself, so every instance is stopped. With
    // 2, only the second is.
    if (params.channelIndex.value_or(index) == index) stop(instance, params.fadeOut);
  }
}

void SoundTable::stopAllSounds() {
  for (Entry& entry : entries_) {
    for (Instance& instance : entry.instances) stop(instance, 0ms);
  }
}

void SoundTable::stop(Instance& instance, Millis fadeOut) {
  instance.delayTimer.cancel();
  if (!instance.play) return;

  // Set before the channel is stopped, so that finish already sees it if the end is reported
  // during that call.
  instance.stopOrdered = true;
  // The channel may have passed to another sound before this play's end was reported, and that
  // sound must go on.
  if (sounds_.holdsChannel(*instance.play)) sounds_.stopSound(instance.play->channel, fadeOut);
}

bool SoundTable::isSoundPlaying(std::string_view id) const {
  const Entry* entry = find(id);
  return entry && std::ranges::any_of(entry->instances, [](const Instance& instance) {
           return (instance.play && !instance.stopOrdered) || instance.delayTimer.pending();
         });
}

void SoundTable::setVolume(std::string_view id, double volume, Millis fadeTime) {
  const Entry* entry = find(id);
  if (!entry || !isVolume(volume)) return;

  for (const Instance& instance : entry->instances) {
    if (!instance.play || instance.stopOrdered || !sounds_.holdsChannel(*instance.play)) continue;
    const Channel channel = instance.play->channel;
    // An instance already at that volume gets no new fade.
    if (audio_.volume(channel) == volume) continue;
    fadeTime > 0ms ? audio_.fadeTo(channel, volume, fadeTime) : audio_.setVolume(channel, volume);
  }
}

SoundTable& soundsTableOf(const Services& services, Node& node) {
  return attachmentOf<SoundTable>(node, services);
}

}  // namespace jumblix
