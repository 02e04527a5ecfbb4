/*
 * Plays short silent files through a sound table and checks which plays are granted, on which
 * channel, at what volume, and which callback ends them. The table works by sound id, while the
 * tests also go past it to the sounds service and the audio platform to stop a channel or read its
 * real state. The files last one second, so waits above that let a play without loops run out.
 */
#include "foundation/sounds/sound_table.hpp"

#include "foundation/own_resources.hpp"

namespace jumblix {
namespace {

// The folder's base comes first so that it exists before the foundation starts and outlasts it.
class Playing : protected OwnResources, public FoundationTest {
protected:
  Playing() : FoundationTest(inUse()) {
    // The file is written before the table loads it. No file is made for "broken", whose play has
    // to be refused.
    addSound("a.wav", 1s);
    table.loadSounds("", {{"pop", "a.wav"},
                          {.id = "solo", .fileName = "a.wav", .noEcho = true},
                          {.id = "again", .fileName = "a.wav", .stopCurrent = true},
                          {.id = "song", .fileName = "a.wav", .reserveChannel = 1},
                          {"broken", "none.wav"}});
  }

  // Takes params by value, so a test can set volume or loops and have both callbacks added. The
  // text in ends then tells a natural end from a stop, and shows if one came twice.
  PlayParams noted(PlayParams params = {}) {
    params.onCompleteFunc = {life, [this] { ends += "completed "; }};
    params.onForceStopFunc = {life, [this] { ends += "stopped "; }};
    return params;
  }

  Audio& audio = platform.audio;
  Sounds& sounds = services.sounds;
  SoundTable table{services};
  std::string ends;
};

TEST_F(Playing, ASoundHasOnlySoManyInstances) {
  // Five plays of one sound may overlap and a sixth is refused; with noEcho the limit is one.
  // After 1100 ms the files have run out and index 1 is free again.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(table.playSound("pop").index(), i);
  EXPECT_FALSE(table.playSound("pop"));
  EXPECT_TRUE(table.playSound("solo"));
  EXPECT_FALSE(table.playSound("solo"));
  EXPECT_FALSE(table.playSound("broken"));
  EXPECT_FALSE(table.playSound("unknown"));
  wait(1100ms);
  EXPECT_EQ(table.playSound("pop").index(), 1);
}

TEST_F(Playing, StopCurrentIsTheDefinitionsUnlessThePlaySaysOtherwise) {
  table.playSound("again");
  table.playSound("again", {.stopCurrent = false});
  EXPECT_EQ(audio.numPlaying(), 2);
  // The definition stops both running instances here, not just the latest, so one is left.
  table.playSound("again");
  EXPECT_EQ(audio.numPlaying(), 1);
}

TEST_F(Playing, TellsCompletionFromStopAndGivesTheVolumeBack) {
  // The channel number is copied, so the audio can still be asked about it once the play has
  // ended.
  const Channel channel = *table.playSound("pop", noted({.volume = 0.3})).channel();
  table.playSound("solo", noted());
  table.stopSound("solo", {.fadeOut = 200ms});
  EXPECT_FALSE(table.isSoundPlaying("solo"));
  // A volume above 1 is ignored rather than held to 1, so the 0.3 stays.
  table.setVolume("pop", 1.2);
  EXPECT_EQ(audio.volume(channel), 0.3);
  table.setVolume("pop", 0.5, 100ms);
  wait(500ms);
  EXPECT_EQ(audio.volume(channel), 0.5);
  wait(600ms);
  EXPECT_EQ(ends, "stopped completed ");
  EXPECT_EQ(audio.volume(channel), 1);
}

TEST_F(Playing, ADelayedStartCountsAsPlayingAndCanBeCalledOff) {
  const ChannelInfo later = table.playSound("solo", {.delay = 200ms});
  table.playSound("pop", {.delay = 200ms});
  table.playSound("again", {.delay = 200ms, .startUnderCondition = {life, [] { return false; }}});
  // The info is false while the play waits for its delay and turns true at the start. Of the
  // three, "pop" is stopped while waiting and "again" is refused by its condition when its time
  // comes.
  EXPECT_FALSE(later);
  EXPECT_TRUE(table.isSoundPlaying("pop"));
  table.stopSound("pop");
  wait(200ms);
  EXPECT_TRUE(later);
  EXPECT_EQ(audio.numPlaying(), 1);
  EXPECT_FALSE(table.isSoundPlaying("again"));
}

TEST_F(Playing, TheReservedChannelIsKeptForItsSound) {
  // Channel 1 belongs to "song", and 0 and 33 are not granted either; the play moves to another
  // channel instead of failing. An empty channel would compare as less than 1 and fail the check.
  for (const Channel forced : {0, 1, 33}) {
    EXPECT_GT(table.playSound("pop", {.forceChannel = forced}).channel(), 1);
  }
  EXPECT_EQ(table.playSound("pop", {.forceChannel = 9}).channel(), 9);
  EXPECT_EQ(table.playSound("song", {.forceChannel = 10}).channel(), 1);
}

TEST_F(Playing, ASafeChannelHasRestedSinceItsLastStop) {
  table.playSound("pop", {.forceChannel = 2});
  sounds.stopSound(2);
  step(2);
  // Channel 1 is reserved, so 2 would be the first choice, but it is passed over until a third
  // frame has gone by since its stop.
  EXPECT_EQ(sounds.getSafeChannell(), 3);
  step();
  EXPECT_EQ(sounds.getSafeChannell(), 2);
}

TEST_F(Playing, TheSongRestartsDuringItsFadeAndTheOldEndLeavesItAlone) {
  table.playSound("song", noted({.loops = -1}));
  sounds.stopSound(1, 500ms);
  wait(100ms);
  // The old play still has 400 ms of its fade left on channel 1. When that time is up, it must
  // neither stop the new play nor change its volume.
  EXPECT_TRUE(table.playSound("song", {.loops = -1, .volume = 0.4}));
  wait(1s);
  EXPECT_EQ(ends, "stopped ");
  EXPECT_TRUE(table.isSoundPlaying("song"));
  EXPECT_EQ(audio.volume(1), 0.4);
  table.stopSound("song");
  EXPECT_EQ(audio.numPlaying(), 0);
}

TEST_F(Playing, APlayThatLostItsChannelCannotHarmTheNextOneOnIt) {
  table.playSound("pop", {.forceChannel = 5});
  sounds.stopSound(5);
  table.playSound("solo", {.volume = 0.2, .forceChannel = 5});
  // The table last knew "pop" on channel 5, which "solo" now holds, so both calls have to notice
  // that the play is gone.
  table.setVolume("pop", 0.9);
  table.stopSound("pop");
  step(2);
  EXPECT_TRUE(audio.isPlaying(5));
  EXPECT_EQ(audio.volume(5), 0.2);
}

TEST_F(Playing, ATableMayGoInsideItsOwnCallback) {
  std::optional<SoundTable> own(std::in_place, services);
  own->loadSounds("", {{"pop", "a.wav"}});
  // The first play ends after a second and destroys the table from within its own callback. The
  // looping play is then silenced without a callback, and the one delayed by 2 s never starts.
  own->playSound("pop", {.onCompleteFunc = {life, [&] { own.reset(); }}});
  own->playSound("pop", noted({.loops = -1}));
  own->playSound("pop", {.delay = 2s});
  wait(2500ms);
  EXPECT_FALSE(own);
  EXPECT_EQ(audio.numPlaying(), 0);
  EXPECT_EQ(ends, "");
}

TEST_F(Playing, IsSilentWhileIncompleteMutedOrDestroyed) {
  table.loadSoundsOnly("", {{"late", "a.wav"}});
  // Until completeSoundTable is called the table refuses even the sounds loaded earlier.
  EXPECT_FALSE(table.playSound("pop"));
  table.completeSoundTable();
  EXPECT_FALSE(table.playSound("late", {.isNarration = true}));
  EXPECT_TRUE(table.playSound("late", noted()));
  sounds.setSoundOption(SoundOption::mute);
  EXPECT_FALSE(table.playSound("pop"));

  sounds.destroySounds();
  step(2);
  EXPECT_EQ(audio.numPlaying(), 0);
  EXPECT_EQ(ends, "");
}

}  // namespace
}  // namespace jumblix
