/*
 * Plays a half-second tone through the platform's audio and checks channels, volumes, fades, loops
 * and the reports of how a sound ended. The tests move time on with step and wait, and a report
 * reaches its callback only during such a step. The callback from note gathers the reports in
 * completions, while the journal shows what was played or lacked.
 */
#include "platform/audio/audio.hpp"

#include <gmock/gmock.h>

#include "platform/audio/sound.hpp"
#include "support/own_resources_test.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public OwnResourcesTest {
protected:
  AudioTest() {
    encodeResource("tone.mp3", "-f lavfi -i sine=frequency=440:duration=0.5");
    tone = audio.load("tone.mp3");
  }

  // The callback belongs to life. It adds true for a sound that ran to its end and false for one
  // that was cut short.
  Callback<void(SoundEnd)> note() {
    return {life, [this](SoundEnd end) { completions.push_back(end.completed); }};
  }

  Audio& audio = platform.audio;
  std::shared_ptr<Sound> tone;
  std::vector<bool> completions;
};

TEST_F(AudioTest, PlaysForTheLengthOfTheFileWhateverTheDevice) {
  for (const char* driver : {"dummy", "no such driver"}) {
    // SDL looks at this variable when its audio starts, so it must be set before the platform is
    // built.
    setenv("SDL_AUDIODRIVER", driver, 1);
    TestPlatform game([this](RuntimeOptions& options) {
      useOwnResources()(options);
      options.audio = Audio::Output::device;
    });
    Audio& played = game.platform.audio;

    // The device may open only while the sound plays.
    completions.clear();
    // One loop means one repeat: two passes of 0.5 s last 1 s, or 30 steps of 1/30 s, so the sound
    // still plays after 29.
    played.play(played.load("tone.mp3"), {.loops = 1, .onComplete = note()});
    played.awaitDevice();
    EXPECT_EQ(played.audible(), driver == std::string("dummy"));
    game.step(29);
    EXPECT_TRUE(played.isPlaying(1));
    game.step();
    EXPECT_EQ(played.numPlaying(), 0);
    EXPECT_THAT(completions, ElementsAre(true));
    EXPECT_THAT(game.journaled(Journal::Type::sound), ElementsAre("tone.mp3"));
    EXPECT_THAT(game.journaled(Journal::Type::soundEnd), ElementsAre("tone.mp3"));
  }
  unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, MissingAndDamagedFilesPlayNothing) {
  writeResource("damaged.wav", "RIFF and then nothing of the kind");
  for (const char* path : {"absent.mp3", "damaged.wav", "../tone.mp3"}) {
    EXPECT_FALSE(audio.play(audio.load(path))) << path;
  }
  EXPECT_THAT(journaled(Journal::Type::missing),
              ElementsAre("absent.mp3", "damaged.wav", "../tone.mp3"));
}

TEST_F(AudioTest, ReservedAndBusyChannelsAreKeptFromOtherPlays) {
  audio.reserveChannels(1);
  for (Channel channel = 2; channel <= Audio::numChannels; ++channel) {
    ASSERT_EQ(audio.play(tone), channel);
  }
  // Channel 1 is free here, but a play that names no channel is not given a reserved one.
  for (const auto channel : {std::optional<Channel>(), {0}, {2}, {33}}) {
    EXPECT_FALSE(audio.play(tone, {.channel = channel}));
  }
  EXPECT_EQ(audio.play(tone, {.channel = 1, .onComplete = note()}), 1);

  audio.fadeOut(1, 400ms);
  // A channel that is fading out can be taken by name. The old sound then ends as not completed,
  // and the new one plays on.
  EXPECT_EQ(audio.play(tone, {.channel = 1}), 1);
  step();
  EXPECT_THAT(completions, ElementsAre(false));
  EXPECT_TRUE(audio.isPlaying(1));
}

TEST_F(AudioTest, AStopIsReportedLaterAndItsChannelRestsUntilThen) {
  Lifetime gone;
  audio.play(tone, {.onComplete = note()});
  audio.play(tone, {.onComplete = {gone, [](SoundEnd) { FAIL(); }}});
  audio.stop(1);
  audio.stop(2);
  gone.end();
  EXPECT_FALSE(audio.isPlaying(1));
  EXPECT_THAT(completions, IsEmpty());
  // Channels 1 and 2 are silent but still owe their reports, so the next play gets 3. After the
  // step, 1 is free again.
  EXPECT_EQ(audio.play(tone), 3);
  step();
  EXPECT_THAT(completions, ElementsAre(false));
  EXPECT_EQ(audio.play(tone), 1);
}

TEST_F(AudioTest, AFadeToZeroKeepsPlayingAndAFadeOutKeepsTheVolume) {
  audio.play(tone, {.loops = -1, .onComplete = note()});
  audio.fadeTo(1, 0, 1s);
  wait(500ms);
  EXPECT_NEAR(audio.volume(1), 0.5, 1e-9);
  wait(5s);
  EXPECT_EQ(audio.volume(1), 0);

  audio.setVolume(1, 0.4);
  audio.fadeOut(1, 200ms);
  // At 1/30 s a step, 200 ms are six steps: the sound still plays after five and ends with the
  // sixth.
  step(5);
  EXPECT_TRUE(audio.isPlaying(1));
  step();
  EXPECT_THAT(completions, ElementsAre(false));
  EXPECT_EQ(audio.volume(1), 0.4);
}

TEST_F(AudioTest, LoopsRepeatWithoutAGap) {
  constexpr std::size_t pass = 22050;
  for (const auto loading : {Audio::Loading::whole, Audio::Loading::streamed}) {
    // Opening with 2 loops yields three passes. A gap at a seam would shift the third pass against
    // the first.
    const auto source = audio.load("tone.mp3", loading)->open(2);
    std::vector<StereoSample> samples(4 * pass);
    std::size_t total = 0;
    while (const std::size_t count = source->read(std::span(samples).subspan(total, 1000))) {
      total += count;
    }
    ASSERT_EQ(total, 3 * pass);
    for (std::size_t i = 0; i < pass; ++i) {
      ASSERT_NEAR(samples[i].left, samples[2 * pass + i].right, 1e-4) << i;
    }
  }
}

}  // namespace
}  // namespace jumblix
