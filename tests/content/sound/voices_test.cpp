/*
 * Has two artificial speakers record short utterances and measures pitch, resonance and length.
 * record puts the speakers in front of a script and returns the first channel of each recording
 * under its path, so a test can compare the same feeling between voices. The speakers differ in
 * pitch, range and small, the three values that the expected numbers come from.
 */
#include "content/sound/voices.hpp"

#include <map>
#include <numeric>

#include <gmock/gmock.h>

#include "content/sound/hearing.hpp"

namespace jumblix::content::sound {
namespace {

using testing::ElementsAre;
using testing::Key;

const std::string speakers =
    "speaker low folder=a pitch=200 small=1 range=.5 speed=1 bright=3000 air=0 rough=0\n"
    "speaker high folder=b pitch=300 small=1.4 range=1 speed=1 bright=3000 air=0 rough=0\n";

std::map<std::string, Signal> record(const std::string& feelings) {
  VoiceReader reader({});
  reader.read({"test", speakers + feelings});
  std::map<std::string, Signal> takes;
  for (const Recording& recording : reader.recordings()) {
    takes[recording.path] = recording.render().channels.at(0);
  }
  return takes;
}

TEST(Voices, FollowTheContourFromTheirOwnPitchAndDifferFromTakeToTake) {
  auto takes = record("feeling hm takes=1,2\nsay m:400/0 m:400/12");
  // The map is sorted by path. Its operator[] would add an empty signal for a missing path, so the
  // names are settled first.
  ASSERT_THAT(takes, ElementsAre(Key("a/hm_1.mp3"), Key("b/hm_1.mp3"), Key("b/hm_2.mp3")));
  EXPECT_NEAR(strongestHertz(takes["a/hm_1.mp3"], 0.2), 200, 12);
  // A range of .5 halves the contour: 12 semitones become 6, and 200 Hz rises to 283. With the
  // full range, 300 Hz doubles to 600.
  EXPECT_NEAR(strongestHertz(takes["a/hm_1.mp3"], 0.6), 283, 12);
  EXPECT_NEAR(strongestHertz(takes["b/hm_1.mp3"], 0.6), 600, 20);
  EXPECT_GT(strongestHertz(takes["b/hm_2.mp3"], 0.2), strongestHertz(takes["b/hm_1.mp3"], 0.2));
}

TEST(Voices, ASmallerMouthResonatesHigher) {
  auto takes = record("feeling ah takes=1,1\nsay A:600");
  // Compares two bands of one voice, so that its overall loudness cancels out. The second lies 1.4
  // times higher, by the small of the other speaker.
  const auto share = [](const Signal& breath) {
    const std::vector<double> spectrum = spectrumAt(breath, samplesIn(0.3), 16384);
    const auto around = [&](double hertz) {
      const auto first = spectrum.begin() + std::lround((hertz - 80) * secondsOf(16384));
      return std::accumulate(first, first + 60, 0.0);
    };
    return around(760) / around(760 * 1.4);
  };
  EXPECT_GT(share(takes["a/ah_1.mp3"]), 2 * share(takes["b/ah_1.mp3"]));
}

TEST(Voices, ATuneKeepsItsIntervalsAndTheLengthAskedFor) {
  auto takes = record("feeling sing takes=1,1 sung=2,1\nsay m:100/0 m:100/12\nsay m:50/7 by=high");
  // Sung, the 200 ms phrase is stretched to about 2 s, and the octave is kept whole despite the
  // range of .5: 200 Hz becomes 400.
  EXPECT_NEAR(secondsOf(takes["a/sing_1.mp3"].size()), 2.15, 0.15);
  EXPECT_NEAR(strongestHertz(takes["a/sing_1.mp3"], 1.5), 400, 15);
  // 7 semitones above 300 Hz are 449. The phrase marked for this speaker is chosen before the
  // common one.
  EXPECT_NEAR(strongestHertz(takes["b/sing_1.mp3"], 0.2), 449, 15) << "its own phrase comes first";
}

TEST(Voices, AFaultNamesItsLineAndReason) {
  const std::string feeling = "feeling oh takes=1,1\n";
  const std::vector<BadSource> sources{
      {"feeling oh takes=1", "test:3: takes and sung need one number for each speaker"},
      {feeling + "say q:100", "test:4: there is no phone \"q\""},
      {feeling + "say o/3", "test:4: o/3 needs a length"},
      {feeling + "say o:100 by=hihg", "test:4: there is no speaker \"hihg\""},
      {feeling + "say o:100 by=low", "test: oh needs a phrase that anyone may say"},
  };
  for (const auto& [text, complaint] : sources) {
    EXPECT_EQ(complaintOf(VoiceReader({}), speakers + text), complaint);
  }
}

}  // namespace
}  // namespace jumblix::content::sound
