/*
 * Renders one-line effect scripts and measures the samples that come out: pitch, loudness, peak
 * and the jump at a loop's seam. Most tests go through render, which gives the script to an
 * EffectReader and takes the first channel of its first recording. Faults in a script are
 * collected with complaintOf, which turns the exception into text.
 */
#include "content/sound/effects.hpp"

#include <gtest/gtest.h>

#include "content/sound/audio_file.hpp"
#include "content/sound/hearing.hpp"
#include "content/sound/loudness.hpp"

namespace jumblix::content::sound {
namespace {

Signal render(const std::string& source) {
  EffectReader reader;
  reader.read({"test", source});
  return reader.recordings().at(0).render().channels.at(0);
}

// Both ends are taken with at(), so the end, though left out of the copy, must still be a sample
// of the signal.
Signal excerpt(const Signal& signal, double from, double to) {
  return {&signal.at(samplesIn(from)), &signal.at(samplesIn(to))};
}

TEST(Curve, SharesWhatIsLeftBetweenPointsWithoutAPlace) {
  // The 10 is fixed at 0.2 and the last point falls at 1, so the 4 without a place lands halfway
  // between, at 0.6. Past the end the last value holds.
  const Curve curve = Curve::parse("0>10@.2>4>0");
  EXPECT_NEAR(curve.at(0.1), 5, 1e-9);
  EXPECT_NEAR(curve.at(0.6), 4, 1e-9);
  EXPECT_EQ(curve.at(1.5), 0);
  // A glide moves by equal ratios: halfway from 100 to 400 is 200, where a straight line would
  // give 250.
  EXPECT_NEAR(Curve::parse("100>400").glideAt(0.5), 200, 1e-9);
}

TEST(Effects, RepeatsOfAPartClimbAndFade) {
  const Signal sound = render(R"(part beep
                                   tone pitch=440 length=.3
                                 sound a.wav room=0
                                   play beep at=0,.5 climb=12 fade=-10)");
  // Both moments are the middle of a beep: the first lasts from 0 to 0.3, the second from 0.5 to
  // 0.8, 12 semitones and so one octave higher.
  EXPECT_NEAR(strongestHertz(sound, 0.15), 440, 6);
  EXPECT_NEAR(strongestHertz(sound, 0.65), 880, 6);
  EXPECT_NEAR(momentLoudness(excerpt(sound, 0.5, 0.75)), effectLoudness - 10, 0.5);
}

TEST(Effects, ComeOutEquallyLoudUnlessTheyWouldClip) {
  // Gains as far apart as -40 and 30 must vanish in the levelling, while the level of the sound is
  // added afterwards and stays audible.
  for (const std::string layer :
       {"tone pitch=300 length=.3 gain=-40", "noise band=3000 length=.3 gain=30",
        "strike bell pitch=900 ring=1", "creak wood pitch=500 rate=90 length=.3",
        "grains pitch=900 rate=200 ring=.03 length=.3"}) {
    EXPECT_NEAR(momentLoudness(render("sound a.mp3 level=-2\n" + layer)), effectLoudness - 2, 0.1)
        << layer;
  }
  // A short knock has a high peak for its loudness, so here the ceiling decides and the requested
  // level is not reached.
  const Signal crack = render("sound a.mp3 level=12\nstrike wood pitch=900 ring=.01");
  EXPECT_NEAR(toDecibels(peakOf(crack)), peakCeiling, 0.01);
}

TEST(Effects, LoopsKeepTheirLengthAndLevelAcrossTheSeamInBothFormats) {
  for (const std::string layer : {"tone pitch=203.3 bright=.5", "noise band=2000"}) {
    for (const AudioFormat format : {AudioFormat::mp3, AudioFormat::wav}) {
      SCOPED_TRACE(layer);
      // 610 cycles of the tone, and no whole number of MP3 frames.
      const Signal made = render("sound a.wav loop=3.0005\n" + layer);
      const Signal loop = decode(encode({{made}}, format)).channels.at(0);
      ASSERT_EQ(loop.size(), samplesIn(3.0005));
      EXPECT_LT(seamOf(loop), 0.005);
      // The first tenth of a second lies right behind the seam; a fade there would make it quieter
      // than the same stretch one second later.
      EXPECT_NEAR(momentLoudness(excerpt(loop, 0, 0.1)), momentLoudness(excerpt(loop, 1, 1.1)), 1);
    }
  }
}

TEST(Loudness, HearsTheClickOfALoopThatIsCutOffInMidWave) {
  Signal loop = render("sound a.wav loop=1 room=0\ntone pitch=100");
  // The loop holds 100 whole waves of 10 ms. Without its last 110 samples it ends inside a wave,
  // so the step back to the start becomes a jump.
  loop.resize(loop.size() - 110);
  EXPECT_GT(seamOf(loop), 0.05);
}

TEST(Effects, AFaultNamesItsLineAndReason) {
  const std::vector<BadSource> sources{
      {"# intro\n\ntone pitch=1 length=1", "test:3: a layer belongs under a sound or a part"},
      {"sound a.ogg", "test:1: a.ogg ends in neither .mp3 nor .wav"},
      {"sound a.mp3\ntone pitch=1 length=1 gian=3", "test:2: tone has no option gian"},
      {"sound a.mp3\ntone pitch=1", "test:2: tone needs length="},
      {"sound a.mp3\ntone pitch=90>0 length=1", "test:2: pitch must stay above 0"},
      {"sound a.mp3\ntone pitch=4o0 length=1", "test:2: \"4o0\" is not a number"},
      {"sound a.mp3\nstrike jelly pitch=1 ring=1", "test:2: there is no body \"jelly\""},
      {"sound a.mp3\nplay pop", "test:2: there is no part \"pop\""},
      {"part pop\nplay pop", "test:2: a part cannot be played before it has layers"},
      {"sound a.mp3", "test: the last sound or part is empty"},
  };
  for (const auto& [text, complaint] : sources) {
    EXPECT_EQ(complaintOf(EffectReader(), text), complaint);
  }
}

}  // namespace
}  // namespace jumblix::content::sound
