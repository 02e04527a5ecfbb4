/*
 * Checks the events a sprite sends while it plays its sequences. The watched sprite turns each
 * event into a letter and a frame number in story, so a whole course can be compared as one
 * string.
 */
#include "platform/display/sprite.hpp"

#include <array>

#include "support/platform_test.hpp"

namespace jumblix {
namespace {

class SpriteTest : public PlatformTest {
protected:
  /// Frame n is n units wide, times `unit`.
  ImageSheet sheetOf(double unit) {
    // The widths tell frames and sheets apart: frame 5 is 5 wide with a unit of 1 and 50 wide with
    // a unit of 10.
    SheetLayout layout{.contentSize = {64, 64}};
    for (int n = 1; n <= 6; ++n) layout.frames.push_back({.size = {n * unit, 10}});
    return {platform, "none.png", layout};
  }

  Sprite& watched(std::vector<Sequence> sequences) {
    auto& sprite = root.add<Sprite>(sheetOf(1), std::move(sequences));
    sprite.visible = false;
    sprite.spriteListener.set(life, [this](const SpriteEvent& event) {
      // The letters follow the order of the SpriteEvent::Phase values and must change with it. The
      // number is the place in the sequence, not the frame of the sheet.
      story += "bnle"[static_cast<int>(event.phase)] + std::to_string(event.sprite.frame()) + ' ';
    });
    return sprite;
  }

  std::string story;
};

TEST_F(SpriteTest, SequencesReportTheirCourse) {
  // Without a time the sprite moves one frame a step. With six frames in 100 ms a step of 1/30 s
  // covers two, hence 1, 3, 5, and the last frame is still reported before the end. Without a
  // loopCount it plays on.
  const std::array<std::pair<Sequence, const char*>, 7> cases{{
      {{.frames = {4, 4, 2}, .loopCount = 1}, "b1 n2 n3 e3 "},
      {{.frames = {1, 2}, .loopCount = 2}, "b1 n2 l1 n2 e2 "},
      {{.frames = {1, 2, 3}, .loopCount = 1, .bounce = true}, "b1 n2 n3 n2 n1 e1 "},
      {{.frames = frameRange(1, 6), .time = 100ms, .loopCount = 1}, "b1 n3 n5 n6 e6 "},
      {{.frames = {1, 2}, .time = 200ms}, "b1 n2 l1 "},
      {{.frames = {3}, .time = 1ms, .loopCount = 1}, "b1 e1 "},
      {{.loopCount = 1}, "b1 e1 "},
  }};
  for (const auto& [sequence, expected] : cases) {
    story.clear();
    Sprite& sprite = watched({sequence});
    sprite.play();
    EXPECT_EQ(story, "");
    step(8);
    EXPECT_EQ(story, expected);
    // The next case shares the story, so this sprite must not write to it any longer.
    sprite.remove();
  }
}

TEST_F(SpriteTest, AReplacedSequenceReportsNoEndAndMayComeFromAnotherSheet) {
  Sprite& sprite = watched({{.name = "a", .frames = {1, 2}, .loopCount = 1},
                            {.name = "b", .frames = {5, 6}, .sheet = sheetOf(10), .loopCount = 1}});
  sprite.play();
  step();
  sprite.setSequence("b");
  step(3);
  EXPECT_EQ(story, "b1 n2 ");
  // Frame 5 at 10 a unit is the first of b, so the new sequence is set but does not play by
  // itself.
  EXPECT_EQ(sprite.width(), 50);

  sprite.setFrame(2);
  sprite.play();
  step(3);
  EXPECT_EQ(story, "b1 n2 b2 e2 ") << "playing from the last frame still ends";
}

TEST_F(SpriteTest, AListenerMayStartTheNextSequence) {
  Sprite& sprite = watched({{.name = "a", .frames = {1}, .time = 1ms, .loopCount = 1},
                            {.name = "b", .frames = {2, 3}, .loopCount = 1}});
  // The first event of a already switches to b. Nothing more of a may be reported after that, or
  // the story would hold more than the single end of b.
  sprite.spriteListener.set(life, [&](const SpriteEvent& event) {
    if (event.phase == SpriteEvent::Phase::ended) story += sprite.sequence();
    if (sprite.sequence() != "a") return;
    sprite.setSequence("b");
    sprite.play();
  });
  sprite.play();
  step(5);
  EXPECT_EQ(story, "b");
}

}  // namespace
}  // namespace jumblix
