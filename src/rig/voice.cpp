/*
 * Loads a character's voice recordings for a room and plays them in two independent sound groups,
 * each with one slot for its current sound. A request picks a recording from a bag, stops what the
 * sound group is playing, starts the new sound and stores its channel with the rules for stopping
 * it. The slot is emptied when the sound ends or is stopped, or when the recordings are unloaded.
 */
#include "rig/voice.hpp"

#include "foundation/log.hpp"

namespace jumblix {

void Voice::loadCharSounds(CharID id, RoomID room) {
  if (loadedFor_ == std::pair(id, room)) return;
  unloadCharSounds();
  bags_ = loadVoices(services_, table_, id, room);
  loadedFor_ = {id, room};
}

void Voice::unloadCharSounds() {
  table_.unloadSounds();
  bags_.clear();
  playing_ = {};
  loadedFor_.reset();
}

RandomTable<std::string>* Voice::bagFor(std::string_view id, std::string_view ifMissing) {
  if (const auto own = bags_.find(id); own != bags_.end()) return &own->second;

  const char* warning = "WARNING: in CH.playSoundFromCharTable this char has no sounds for ";
  if (const auto standIn = bags_.find(ifMissing); standIn != bags_.end()) {
    mOut(services_, {warning, id, "We'll use this instead:", ifMissing});
    return &standIn->second;
  }
  mOut(services_, {warning, id});
  mOut(services_, "Check the rooms in which the voice table loads that group.");
  return nullptr;
}

void Voice::playSoundFromCharTable(std::string_view randTableId, const VoiceParams& params) {
  // Requests made before loading are dropped without a message, as are those in the sports room
  // while sport sounds are not allowed.
  if (!loadedFor_ || (loadedFor_->second == RoomID::sports && !sportSoundsAllowed_)) return;
  if (auto* bag = bagFor(randTableId, params.randTableIdIfMissing)) {
    playCharSoundGroup(bag->giveRandomValue(), params);
  }
}

void Voice::playCharSoundGroup(std::string_view id, const VoiceParams& params) {
  const SoundGroup group = params.soundGroup;
  stopSoundFromCharTable(group, 0ms);

  const auto onEnd = [this, group, onComplete = params.onCompleteFunc] {
    // Empties the slot before calling back, so that a callback which starts another sound in the
    // same group does not have its new entry wiped.
    playing(group).reset();
    onComplete();
  };
  const ChannelInfo info = table_.playSound(id, {.loops = params.loops,
                                                 .fadeIn = params.fadeIn,
                                                 .forceChannel = services_.sounds.getSafeChannell(),
                                                 .onCompleteFunc = {life_, onEnd}});
  if (!info) {
    return mOut(services_, {"WARNING: In playCharSoundGroup, S.playSound returned empty "
                            "channelInfo (channel is nil)",
                            id});
  }
  playing(group) = {*info.channel(), params.stopWhenAnimEnds.value_or(params.loops != 0),
                    params.endWithFadeOut};
}

void Voice::stopSoundFromCharTable(SoundGroup group, std::optional<Millis> fadeOut) {
  if (const auto sound = std::exchange(playing(group), std::nullopt)) {
    // A fade named by the caller wins even when it is 0 ms; the stored one applies when none is
    // named, as in clearPrevAnim.
    services_.sounds.stopSound(sound->channel, fadeOut.value_or(sound->endWithFadeOut));
  }
}

void Voice::clearPrevAnim() {
  for (const SoundGroup group : {SoundGroup::body, SoundGroup::mouth}) {
    if (playing(group) && playing(group)->stopWhenAnimEnds) stopSoundFromCharTable(group);
  }
}

}  // namespace jumblix
