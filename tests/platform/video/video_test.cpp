#include "platform/video/video.hpp"

#include <gmock/gmock.h>

#include "platform/display/shapes.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/video/pictures.hpp"
#include "platform/video/sound_track.hpp"
#include "support/http_server.hpp"
#include "support/own_resources_test.hpp"

namespace jumblix {
namespace {

using enum VideoEvent;
using testing::ElementsAre;
using Micros = std::chrono::microseconds;

/// An MP4 of small grey pictures spread evenly over the span: a key frame of a new shade every so
/// many, and after each, copies of a frame that changes nothing. Made here, since ffmpeg would take
/// minutes over tens of thousands.
void writeFrames(const std::string& path, int count, Micros span, int keyEvery) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  const AvPointer<AVCodecContext, avcodec_free_context> encoder(avcodec_alloc_context3(codec));
  encoder->width = 64;
  encoder->height = 48;
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder->time_base = {1, 25};
  encoder->gop_size = 600;  // As long as it may be: the key frames are asked for.
  encoder->max_b_frames = 0;
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  ASSERT_EQ(avcodec_open2(encoder.get(), codec, nullptr), 0);

  // The first key frame, the frame that changes nothing, and the other key frames.
  const int keys = (count + keyEvery - 1) / keyEvery;
  const AvFrame picture(av_frame_alloc());
  picture->format = encoder->pix_fmt;
  picture->width = encoder->width;
  picture->height = encoder->height;
  av_frame_get_buffer(picture.get(), 0);
  using Packet = AvPointer<AVPacket, av_packet_free>;
  std::vector<Packet> encoded;
  const auto receive = [&] {
    for (Packet packet(av_packet_alloc()); avcodec_receive_packet(encoder.get(), packet.get()) == 0;
         packet.reset(av_packet_alloc())) {
      encoded.push_back(std::move(packet));
    }
  };
  for (int index = 0; index <= keys; ++index) {
    const int key = std::max(index - 1, 0);
    av_frame_make_writable(picture.get());
    std::fill_n(picture->data[0], picture->linesize[0] * encoder->height, 32 + 4 * key);
    for (const int plane : {1, 2}) {
      std::fill_n(picture->data[plane], picture->linesize[plane] * encoder->height / 2, 128);
    }
    picture->pts = index;
    picture->pict_type = index == 1 ? AV_PICTURE_TYPE_NONE : AV_PICTURE_TYPE_I;
    avcodec_send_frame(encoder.get(), picture.get());
    receive();
  }
  avcodec_send_frame(encoder.get(), nullptr);
  receive();
  ASSERT_EQ(encoded.size(), keys + 1);
  ASSERT_FALSE(encoded[1]->flags & AV_PKT_FLAG_KEY);

  AVFormatContext* file = nullptr;
  avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr);
  const AvPointer<AVFormatContext, avformat_close_input> closeFile(file);  // Frees an output too.
  AVStream* stream = avformat_new_stream(file, nullptr);
  avcodec_parameters_from_context(stream->codecpar, encoder.get());
  constexpr AVRational micros{1, 1000000};
  stream->time_base = micros;
  ASSERT_GE(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE), 0);
  ASSERT_EQ(avformat_write_header(file, nullptr), 0);
  for (std::int64_t index = 0; index < count; ++index) {
    const std::int64_t key = index / keyEvery;
    const Packet packet(av_packet_clone(encoded[index % keyEvery ? 1 : key ? key + 1 : 0].get()));
    packet->stream_index = stream->index;
    packet->pts = packet->dts =
        av_rescale_q(index * span.count() / count, micros, stream->time_base);
    packet->duration = av_rescale_q(span.count() / count, micros, stream->time_base);
    av_interleaved_write_frame(file, packet.get());
  }
  av_write_trailer(file);
  avio_closep(&file->pb);
}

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
  SKIP_UNLESS_REACHABLE(server);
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
  HttpServer server;
  SKIP_UNLESS_REACHABLE(server);
  encodeResource("sharp.mp4", "-f lavfi -i color=white:s=2048x1152:r=10:d=1 -pix_fmt yuv420p");
  server.serveFolder(resources.path());
  video.loadRemote(server.address("/sharp.mp4"));
  step();
  video.load("sharp.mp4");  // The game's own may be.
  step();
  EXPECT_THAT(events, ElementsAre(error, ready));
}

TEST_F(VideoTest, EachPictureDecodesLittleHoweverManyFramesAreDue) {
  struct Case {
    const char* name;
    int frames;
    Micros span;
    int keyEvery;
    std::vector<Millis> shown;
  };
  const Case cases[] = {
      // As a hostile server may send: 60,000 frames within 88 ms, drawn frame by frame past the
      // end, and then from the start again.
      {"crowded",
       60000,
       88ms,
       60000,
       {0ms, frameTime, 2 * frameTime, 3 * frameTime, 4 * frameTime, 0ms}},
      // One key frame before five minutes, seen again after a while off the screen.
      {"one key frame", 7500, 300s, 7500, {0ms, frameTime, 200s, 200s + frameTime, 100s, 299s}},
      // A key frame every ten seconds, which it goes to rather than decoding all before it.
      {"key frames", 7500, 300s, 250, {0ms, frameTime, 205s, 205s + frameTime, 100s, 299s}},
  };
  const auto bytesOf = [&] {
    return std::make_shared<std::string>(*platform.files.read(Folder::resources, "frames.mp4"));
  };
  const auto shade = [](const std::shared_ptr<Texture>& picture) {
    return picture ? picture->pixels()->at(0, 0).g : -1;
  };
  for (const Case& film : cases) {
    ASSERT_NO_FATAL_FAILURE(
        writeFrames(resources.path() + "/frames.mp4", film.frames, film.span, film.keyEvery));
    Pictures pictures(Track::open(bytesOf(), AVMEDIA_TYPE_VIDEO));
    int shown = -1;
    for (const Millis time : film.shown) {
      const std::int64_t before = pictures.packetsDecoded();
      shown = shade(pictures.at(time));
      EXPECT_LE(pictures.packetsDecoded() - before, Pictures::packetsPerPicture)
          << film.name << " at " << time.count() << " ms";
    }
    // What a first look at that time shows, after going straight to its key frame.
    Pictures straight(Track::open(bytesOf(), AVMEDIA_TYPE_VIDEO));
    EXPECT_EQ(shown, shade(straight.at(film.shown.back()))) << film.name;
    EXPECT_NE(shown, -1) << film.name;
  }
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
