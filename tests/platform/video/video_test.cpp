#include "platform/video/video.hpp"

#include <set>

#include <gmock/gmock.h>
#include <zlib.h>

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

/// Big-endian numbers of four bytes, as MP4 boxes hold them.
std::string words(std::initializer_list<std::uint32_t> values) {
  std::string bytes;
  for (const std::uint32_t value : values) {
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(value >> shift & 0xff);
  }
  return bytes;
}

std::uint32_t wordAt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i)
    value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

/// A box of an MP4 file, to be changed and written again. The lists that lead to the sample tables
/// are read as lists; every other box is kept as it is.
struct Box {
  std::string type;
  std::string body;
  std::vector<Box> boxes;

  static std::vector<Box> read(std::string_view bytes) {
    static const std::set<std::string_view> lists{"moov", "trak", "mdia", "minf", "stbl", "edts"};
    std::vector<Box> boxes;
    while (bytes.size() >= 8) {
      const std::uint32_t size = wordAt(bytes, 0);
      Box box{std::string(bytes.substr(4, 4))};
      const std::string_view body = bytes.substr(8, size - 8);
      if (lists.contains(box.type)) {
        box.boxes = read(body);
      } else {
        box.body = body;
      }
      boxes.push_back(std::move(box));
      bytes.remove_prefix(size);
    }
    return boxes;
  }

  std::string bytes() const {
    std::string content = body;
    for (const Box& box : boxes) content += box.bytes();
    return words({static_cast<std::uint32_t>(content.size() + 8)}) + type + content;
  }

  Box& only(std::string_view wanted) { return *std::ranges::find(boxes, wanted, &Box::type); }
  void drop(std::initializer_list<std::string_view> unwanted) {
    std::erase_if(boxes, [&](const Box& box) { return std::ranges::count(unwanted, box.type); });
  }
};

/// The boxes of an MP4 file whose header follows its samples, so that a header that grows moves
/// none.
struct Boxes {
  explicit Boxes(std::string_view file) : top(Box::read(file)) {}

  Box& only(std::string_view wanted) { return *std::ranges::find(top, wanted, &Box::type); }
  Box& moov() { return only("moov"); }
  Box& pictures() {
    return *std::ranges::find_if(moov().boxes, [](Box& trak) {
      return trak.type == "trak" && trak.only("mdia").only("hdlr").body.substr(8, 4) == "vide";
    });
  }
  std::uint32_t trackId() { return wordAt(pictures().only("tkhd").body, 12); }
  /// Where the samples start.
  std::uint32_t samplesAt() {
    std::uint32_t at = 8;
    for (auto box = top.begin(); box->type != "mdat"; ++box) at += box->bytes().size();
    return at;
  }
  std::string bytes() const {
    std::string file;
    for (const Box& box : top) file += box.bytes();
    return file;
  }

  std::vector<Box> top;
};

/// The shape of a hostile film: only its first 4 KB of pictures, and in place of its tracks that
/// many copies of its pictures' track, each claiming so many samples of that size in one chunk,
/// with no key frames and no times of their own. Samples of no size are listed one by one.
std::string claiming(std::string_view film, int tracks, std::uint32_t samples, std::uint32_t size) {
  Boxes file(film);
  file.only("mdat").body.resize(4096);
  Box track = file.pictures();
  Box& tables = track.only("mdia").only("minf").only("stbl");
  tables.drop({"stts", "stss", "ctts", "stsc", "stsz", "stco"});
  tables.boxes.push_back({"stts", words({0, 1, samples, 1})});
  tables.boxes.push_back({"stsc", words({0, 1, 1, samples, 1})});
  tables.boxes.push_back(
      {"stsz", words({0, size, samples}) + std::string(size ? 0 : 4 * samples, 0)});
  tables.boxes.push_back({"stco", words({0, 1, file.samplesAt()})});
  file.moov().drop({"trak"});
  for (int i = 0; i < tracks; ++i) file.moov().boxes.push_back(track);
  return file.bytes();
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
  EXPECT_EQ(video.duration(), 0ms) << "opened off the frame, and told at the start of one";
  step();
  EXPECT_THAT(events, ElementsAre(ready));
  EXPECT_EQ(video.duration(), 4s);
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

TEST_F(VideoTest, AFilmWhoseTablesClaimMoreThanItHoldsIsAnError) {
  const std::string film = *platform.files.read(Folder::resources, "film.mp4");
  const auto repeatingEdits = [&] {
    Boxes file(film);
    Box& edits = file.pictures().only("edts").only("elst");
    constexpr std::uint32_t count = 10000;
    std::string list = words({0, count});
    for (std::uint32_t i = 0; i < count; ++i) list += edits.body.substr(8, 12);
    edits.body = list;
    return file.bytes();
  };
  // Tells the header of fragments, and makes one whose run claims a million samples of 10 bytes.
  const auto claimingFragment = [](Boxes& file) {
    const std::uint32_t id = file.trackId();
    file.moov().boxes.push_back({"mvex", Box{"trex", words({0, id, 1, 512, 10, 0})}.bytes()});
    const Box run{"trun", words({0, 1'000'000})};
    const Box track{"traf", Box{"tfhd", words({0x020000, id})}.bytes() + run.bytes()};
    return Box{"moof", Box{"mfhd", words({0, 1})}.bytes() + track.bytes()};
  };
  const auto fragment = [&] {
    Boxes file(film);
    file.top.push_back(claimingFragment(file));
    return file.bytes();
  };
  const auto hiddenFragment = [&] {
    Boxes file(film);
    const std::string hidden = claimingFragment(file).bytes();
    // An index of one segment, which starts inside the box that follows it.
    const auto size = static_cast<std::uint32_t>(hidden.size());
    file.top.push_back({"sidx", words({0, file.trackId(), 1000, 0, 8, 1, size, 1000, 1U << 31})});
    file.top.push_back({"free", hidden});
    return file.bytes();
  };
  const auto hidingSizes = [&](bool inDescription) {
    Boxes file(claiming(film, 1, 1'000'000, 10));
    Box& tables = file.pictures().only("mdia").only("minf").only("stbl");
    const Box sizes = tables.only("stsz");
    tables.drop({"stsz"});
    if (inDescription) {  // After the fields of its only sample description.
      std::string& description = tables.only("stsd").body;
      description.replace(8, 4, words({wordAt(description, 8) + 20}));
      description += sizes.bytes();
    } else {
      file.pictures().boxes.push_back({"udta", sizes.bytes()});
    }
    return file.bytes();
  };
  const auto compressed = [&] {
    Boxes file(claiming(film, 1, 1'000'000, 0));
    const std::string header = file.moov().bytes();
    uLongf length = compressBound(header.size());
    std::string packed(length, 0);
    compress2(reinterpret_cast<Bytef*>(packed.data()), &length,
              reinterpret_cast<const Bytef*>(header.data()), header.size(), Z_BEST_COMPRESSION);
    packed.resize(length);
    const Box data{"cmvd", words({static_cast<std::uint32_t>(header.size())}) + packed};
    file.moov().boxes = {{"cmov", Box{"dcom", "zlib"}.bytes() + data.bytes()}};
    return file.bytes();
  };
  const std::pair<const char*, std::string> cases[] = {
      // As a hostile server may send: 4 KB of pictures, and four tracks that each claim ten
      // megabytes of samples, which the demuxer would index while the film opens.
      {"tracks", claiming(film, 4, 1'000'000, 10)},
      // Few, but beyond the file.
      {"large samples", claiming(film, 1, 100'000, 1000)},
      // Within any file, but each a place in the index.
      {"samples of no size", claiming(film, 1, 1'000'000, 0)},
      // Each edit has the demuxer index the film's samples again.
      {"edits", repeatingEdits()},
      {"fragment", fragment()},
      // Read only once a seek goes to it.
      {"fragment where a segment index points", hiddenFragment()},
      // Where the demuxer reads tables too.
      {"sizes in a sample description", hidingSizes(true)},
      {"sizes in the track's data", hidingSizes(false)},
      {"compressed header", compressed()},
  };
  for (const auto& [name, bytes] : cases) {
    writeResource("claims.mp4", bytes);
    video.load("claims.mp4");
    step();
    EXPECT_THAT(events, ElementsAre(error)) << name;
    events.clear();
  }
  // Samples that the file holds.
  writeResource("holds.mp4", claiming(film, 4, 400, 10));
  video.load("holds.mp4");
  step();
  EXPECT_THAT(events, ElementsAre(ready));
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
  const auto sound = openSoundTrack(Track::open(bytes, AVMEDIA_TYPE_AUDIO), 3s);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->rate(), 48000);
  std::vector<StereoSample> samples(100000);
  EXPECT_NEAR(sound->read(samples), 48000, 3000);
  EXPECT_NEAR(std::ranges::max(samples, {}, &StereoSample::right).right, 0.125, 0.03);
}

}  // namespace
}  // namespace jumblix
