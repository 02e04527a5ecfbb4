/*
 * Follows a video view through the text its hooks append to told and through its y. A view that
 * does not play is parked far above the screen, below -1000, instead of at the 200 it was given.
 */
#include "shell/video_view.hpp"

#include "support/platform_test.hpp"

namespace jumblix {
namespace {

class VideoViewTest : public PlatformTest {
protected:
  VideoView& make(std::string_view file) {
    return root.add<VideoView>(VideoViewParams{
        .position = {100, 200},
        .file = std::string(file),
        .hooks = {.onPlay = {life, [this] { told += "play "; }},
                  .onPlayDelay = {life, [this](bool ok) { told += ok ? "shown " : "gave up "; }}}});
  }

  std::string told;
};

TEST_F(VideoViewTest, ComesOnScreenOnlyOnceItPlaysAlsoAfterAnEarlyCancel) {
  VideoView& view = make(loadingVideo);
  view.startPlay();
  view.cancelVideo();
  wait(1s);
  EXPECT_EQ(told, "");
  EXPECT_LT(view.y, -1000);

  view.startPlay();
  wait(200ms);
  EXPECT_EQ(told, "play shown ");
  EXPECT_EQ(view.y, 200);

  // With true the call leaves a video that already plays alone; without it the video stops.
  view.cancelVideo(true);
  EXPECT_TRUE(view.isPlaying());
  view.cancelVideo();
  EXPECT_FALSE(view.isPlaying());
}

TEST_F(VideoViewTest, GivesUpOnAFileThatDoesNotLoad) {
  VideoView& view = make("none.mp4");
  view.startPlay();
  // Giving up takes time: nothing is told at 366 ms, but by 1366 ms it is.
  wait(366ms);
  EXPECT_EQ(told, "");
  wait(1s);
  EXPECT_EQ(told, "gave up ");
  EXPECT_LT(view.y, -1000);
}

TEST_F(VideoViewTest, LoopsWithTheHooksOfThatPlay) {
  int passes = 0;
  // These hooks stand in for those given to make, so told must never get its "play".
  make(loadingVideo).startPlay({.onPlay = {life, [&] { ++passes; }}, .loopForever = true});
  wait(30s);
  EXPECT_GT(passes, 1);
  EXPECT_EQ(told.find("play"), std::string::npos);
}

}  // namespace
}  // namespace jumblix
