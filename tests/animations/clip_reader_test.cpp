/*
 * Feeds short clip texts to the reader and checks the frames that come out, or the message of the
 * error thrown. Each text is read under the name test, beside two small clips that it can copy
 * from: a still pose, and four frames built on that pose. The results are sampled frame by frame
 * or compared key by key.
 */
#include "animations/clip_reader.hpp"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "animations/sheet.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;
using testing::Key;

constexpr std::string_view standing = R"(pelvisGr.y -600
leg1.whole.x -5
leg1.whole.y -600
leg2.whole.x 5
leg2.whole.y -600
bodyGr 2
)";

constexpr std::string_view nodding = R"(frames 4
from standing
headGr 0 10 20 30
bodyGr 4:8
)";

Clip read(const std::string& text) {
  const ClipFile files[] = {{"", "standing", standing}, {"", "nod", nodding}, {"", "test", text}};
  return readClip("test", files);
}

std::vector<double> turns(const Clip& clip, TrackId track) {
  std::vector<double> shown;
  for (int frame = 1; frame <= clip.lastFrame(); ++frame) {
    shown.push_back(*findPrevAvailableFrame(clip.track(track), frame)->rot);
  }
  return shown;
}

TEST(ClipReader, FillsTheFramesBetweenKeys) {
  // Frame 1 shows the standing pose's 2 unless the case writes it. Easing in goes by the square of
  // the time: halfway to 16 is 16 * 0.5 * 0.5 = 4. From 160 to -140 the turn takes the short way,
  // 60 degrees in steps of 15, and 190 is written as -170.
  const struct {
    std::string keys;
    std::vector<double> expected;
  } cases[] = {
      {"5:10", {2, 4, 6, 8, 10}},
      {"0 in 5:16", {0, 1, 4, 9, 16}},
      {"0 out 5:16", {0, 7, 12, 15, 16}},
      {"0 inout 5:16", {0, 2, 8, 14, 16}},
      {"2:7 4:hold rest  # and a comment", {2, 7, 7, 7, 2}},
      {"0.125 0 5:1", {0.125, 0, 0.33, 0.67, 1}},
      {"160 5:-140", {160, 175, -170, -155, -140}},
  };
  for (const auto& [keys, expected] : cases) {
    const Clip clip = read("frames 5\nfrom standing\nbodyGr " + keys);
    EXPECT_EQ(turns(clip, TrackId::bodyGr), expected) << keys;
  }
}

TEST(ClipReader, SmoothMotionSlowsIntoATurnWithoutOvershooting) {
  // The motion sets off at 8 a frame and arrives at rest, so frame 2 shows 10 and not the halfway
  // 8; after the hold, even brings back equal steps.
  const Clip clip = read("frames 7 smooth\nfrom standing\nbodyGr 0 3:16 5:hold even 7:0");
  EXPECT_THAT(turns(clip, TrackId::bodyGr), ElementsAre(0, 10, 16, 16, 16, 8, 0));
}

TEST(ClipReader, KeysOnlyChangesAndLeavesOutWhatIsNotWritten) {
  // The hold changes nothing and so gets no key, while the return to rest at frame 6 does.
  const Clip clip = read("frames 6\nfrom standing\nleg1.whole.y 2:-590 5:hold 6:rest");
  EXPECT_THAT(clip.track(TrackId::leg1Whole), ElementsAre(Key(1), Key(2), Key(6)));
  EXPECT_EQ(*findFrame(clip.track(TrackId::leg1Whole), 2),
            (Keyframe{.x = -5, .y = -590, .rot = 0}));
  EXPECT_EQ(findFrame(clip.track(TrackId::leg1Whole), 3), nullptr);
  EXPECT_EQ(clip.track(TrackId::root), (AnimTrack{{1, {.x = 0, .y = 0, .rot = 0}}}));
  EXPECT_EQ(clip.track(TrackId::headGr), (AnimTrack{{1, {.rot = 0}}}));
  EXPECT_TRUE(clip.track(TrackId::shadow).empty());
}

TEST(ClipReader, CopiesChosenFramesAndChannels) {
  // The clip's own head keys join those copied to frames 3 to 5: 25 replaces the 20 at frame 4,
  // and frame 2 lies halfway between 0 and the copied 10.
  const Clip clip = read(R"(frames 5
    from nod frame 4 at 1 except head
    from nod frame 2-4 at 3 only headGr
    headGr 0 4:25)");
  EXPECT_THAT(turns(clip, TrackId::bodyGr), ElementsAre(8, 8, 8, 8, 8));
  EXPECT_THAT(turns(clip, TrackId::headGr), ElementsAre(0, 5, 10, 25, 30));
}

TEST(ClipReader, ASoleTurnsTheFootWhereTheFootHasNoKey) {
  // Frame 1 keeps the foot's key from the standing pose. At frame 3 the leg's turns add up to -20
  // + 50 = 30, so the foot takes 1 - 30 = -29 to hold the sole at 1.
  const Clip clip = read("frames 3\nfrom standing\nleg2.whole 3:-20\nleg2.botGr 3:50\nleg2.sole 1");
  EXPECT_THAT(turns(clip, TrackId::leg2FootGr), ElementsAre(0, -14, -29));
}

TEST(ClipReader, NamesTheFileAndLineOfAMistake) {
  const struct {
    std::string line;
    std::string message;
  } cases[] = {
      {"tail 5:1", "unknown channel 'tail'"},
      {"bodyGr 5:1x", "expected a number, found '1x'"},
      {"bodyGr 5:1 out", "expected a number, found ''"},
      {"bodyGr 5:1 4:0", "frame 4 is out of order"},
      {"bodyGr 6:1", "frame 6 is outside the clip"},
      {"bodyGr 4:1", "nothing moves after frame 4"},
      {"headGr.dy 5:1", "there is no value at frame 1"},
      {"from nowhere", "there is no clip 'nowhere'"},
      {"from test", "'test' copies from itself"},
      {"from nod frame 3-5", "the source has no such frames"},
      {"from nod only tail", "no channel begins with 'tail'"},
      {"from nod 3", "unexpected '3'"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { read("frames 5\nfrom standing\n" + mistake.line); },
                testing::ThrowsMessage<ClipError>("test.clip:3: " + mistake.message));
  }
  EXPECT_THAT([] { read("bodyGr 1"); },
              testing::ThrowsMessage<ClipError>(testing::HasSubstr("pelvisGr.y is missing")));
}

}  // namespace
}  // namespace jumblix
