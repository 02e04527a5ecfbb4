#include "platform/video/video.hpp"

#include <gmock/gmock.h>

#include "platform/display/shapes.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/video/sound_track.hpp"
#include "support/http_server.hpp"
#include "support/own_resources_test.hpp"

namespace jumblix {
namespace {

using enum VideoEvent;
using testing::ElementsAre;

class VideoTest : public OwnResourcesTest {
protected:
  VideoTest() {
    // Four seconds with a tone: white for the first, then red, and blue for the last.
    encodeResource("film.mp4",
                   "-f lavfi -i 'color=white:s=70x50:r=10:d=4,"
                   "drawbox=c=red:t=fill:enable=gte(t\\,1),drawbox=c=blue:t=fill:enable=gte(t\\,3)'"
                   " -f lavfi -i sine=duration=4:sample_rate=48000 -pix_fmt yuv420p");
    video.videoListener.set(life, [this](VideoEvent event) { events.push_back(event); });
  }

  std::string colorShown() {
    const Pixel pixel = capture().at(100, 100);
    if (pixel == Pixel{255, 255, 255, 255}) return "white";
    return pixel.r > 240 && pixel.b < 9 ? "red" : pixel.b > 240 && pixel.r < 9 ? "blue" : "other";
  }

  Video& video = root.add<Video>(Point{800, 800}, Size{700, 500});
  std::vector<VideoEvent> events;
};

TEST_F(VideoTest, RunsOnTheGameClockAboveTheTree) {
  root.add<Rectangle>(Point{800, 800}, Size{900, 900}).fill = black;
  video.load("film.mp4");
  video.play();
  EXPECT_TRUE(events.empty());
  step();
  EXPECT_THAT(events, ElementsAre(ready));
  EXPECT_THAT(journaled(Journal::Type::video), ElementsAre("film.mp4"));

  step(29);
  EXPECT_EQ(colorShown(), "white");
  video.pause();
  wait(10s);
  EXPECT_EQ(colorShown(), "white");
  video.play();
  step();
  EXPECT_EQ(colorShown(), "red");

  step(89);
  EXPECT_TRUE(video.isPlaying());
  step();
  EXPECT_THAT(events, ElementsAre(ready, ended));
  EXPECT_EQ(colorShown(), "blue");
  video.rewind();
  EXPECT_EQ(colorShown(), "white");
}

TEST_F(VideoTest, AMissingOrDamagedFileIsAnError) {
  writeResource("cut.mp4", platform.files.read(Folder::resources, "film.mp4")->substr(0, 500));
  writeResource("list.mp4", "ffconcat version 1.0\nfile film.mp4\n");
  for (const char* path : {"absent.mp4", "cut.mp4", "list.mp4"}) {
    video.load(path);
    video.play();
    step(2);
    EXPECT_FALSE(video.isPlaying());
  }
  EXPECT_THAT(events, ElementsAre(error, error, error));
  EXPECT_THAT(journaled(Journal::Type::missing), ElementsAre("absent.mp4", "cut.mp4", "list.mp4"));
}

TEST_F(VideoTest, ARemoteFileComesOnlyFromTheWeb) {
  HttpServer server;
  server.serveFolder(resources.path());
  const std::string file = resources.path() + "/film.mp4";
  for (const std::string& address :
       {file, "file://" + file, server.address("/absent.mp4"), server.address("/film.mp4")}) {
    video.loadRemote(address);
    step();
  }
  EXPECT_THAT(events, ElementsAre(error, error, error, ready));
  EXPECT_EQ(colorShown(), "white");
}

TEST_F(VideoTest, ARemoteFileSharperThanAScreenIsAnError) {
  encodeResource("sharp.mp4", "-f lavfi -i color=white:s=2048x1152:r=10:d=1 -pix_fmt yuv420p");
  HttpServer server;
  server.serveFolder(resources.path());
  video.loadRemote(server.address("/sharp.mp4"));
  step();
  video.load("sharp.mp4");  // The game's own may be.
  step();
  EXPECT_THAT(events, ElementsAre(error, ready));
}

TEST_F(VideoTest, ItsSoundStartsWhereThePictureIs) {
  const auto bytes =
      std::make_shared<std::string>(*platform.files.read(Folder::resources, "film.mp4"));
  const auto sound = openSoundTrack(bytes, 3s);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->rate(), 48000);
  std::vector<StereoSample> samples(100000);
  EXPECT_NEAR(sound->read(samples), 48000, 3000);
  EXPECT_NEAR(std::ranges::max(samples, {}, &StereoSample::right).right, 0.125, 0.03);
}

}  // namespace
}  // namespace jumblix
