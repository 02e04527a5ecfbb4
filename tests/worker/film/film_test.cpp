#include "worker/film/film.hpp"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "support/own_resources_test.hpp"

namespace jumblix {
namespace {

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

class FilmTest : public OwnResources, public testing::Test {
protected:
  FilmTest() {
    // Four seconds with a tone.
    encodeResource("film.mp4",
                   "-f lavfi -i color=white:s=70x50:r=10:d=4"
                   " -f lavfi -i sine=duration=4:sample_rate=48000 -pix_fmt yuv420p");
  }

  std::string read(const std::string& name) const {
    std::ifstream file(resources.path() + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
};

TEST_F(FilmTest, EachPictureDecodesLittleHoweverManyFramesAreDue) {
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
  const auto shade = [](const AVFrame* picture) { return picture ? picture->data[0][0] : -1; };
  for (const Case& film : cases) {
    ASSERT_NO_FATAL_FAILURE(
        writeFrames(resources.path() + "/frames.mp4", film.frames, film.span, film.keyEvery));
    const std::string bytes = read("frames.mp4");
    Pictures pictures(Track::open(bytes, AVMEDIA_TYPE_VIDEO));
    int shown = -1;
    for (const Millis time : film.shown) {
      const std::int64_t before = pictures.packetsDecoded();
      shown = shade(pictures.at(time));
      EXPECT_LE(pictures.packetsDecoded() - before, Pictures::packetsPerPicture)
          << film.name << " at " << time.count() << " ms";
    }
    // What a first look at that time shows, after going straight to its key frame.
    Pictures straight(Track::open(bytes, AVMEDIA_TYPE_VIDEO));
    EXPECT_EQ(shown, shade(straight.at(film.shown.back()))) << film.name;
    EXPECT_NE(shown, -1) << film.name;
  }
}

TEST_F(FilmTest, ItsSoundStartsWhereThePictureIs) {
  const std::string bytes = read("film.mp4");
  const auto sound = SoundTrack::open(Track::open(bytes, AVMEDIA_TYPE_AUDIO), 3s);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->rate(), 48000);
  EXPECT_NEAR(sound->next() / 1ms, 3000, 1);
  std::vector<StereoSample> samples(100000);
  EXPECT_NEAR(sound->read(samples), 48000, 3000);
  EXPECT_NEAR(std::ranges::max(samples, {}, &StereoSample::right).right, 0.125, 0.03);
}

TEST_F(FilmTest, ItsPictureIsScaledToTheSizeAskedFor) {
  std::optional<SharedMemory> bytes = SharedMemory::holding(read("film.mp4"));
  ASSERT_TRUE(bytes);
  const std::unique_ptr<Film> film =
      Film::open(std::move(*bytes), worker_limits::mostOwnFilmPixels);
  ASSERT_TRUE(film);
  EXPECT_EQ(film->duration(), 4s);
  EXPECT_EQ(film->width(), 70);
  EXPECT_EQ(film->height(), 50);
  EXPECT_TRUE(film->hasSound());
  std::vector<std::byte> pixels(35 * 25 * 4);
  EXPECT_FALSE(film->picture(1s, 35, 26, pixels)) << "more than the memory holds";
  ASSERT_TRUE(film->picture(1s, 35, 25, pixels));
  EXPECT_EQ(std::to_integer<int>(pixels[(12 * 35 + 17) * 4]), 255);

  std::vector<StereoSample> samples(1000);
  EXPECT_EQ(film->sound(std::nullopt, samples).rate, 0) << "not sought yet";
  const Film::Sound sound = film->sound(2s, samples);
  EXPECT_EQ(sound.rate, 48000);
  EXPECT_EQ(sound.count, 1000);
  EXPECT_NEAR(sound.start / 1ms, 2000, 1);
  EXPECT_NEAR(film->sound(std::nullopt, samples).start / 1ms, 2000 + 1000 / 48.0, 1);
}

}  // namespace
}  // namespace jumblix
