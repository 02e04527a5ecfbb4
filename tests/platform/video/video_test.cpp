#include "platform/video/video.hpp"

#include <filesystem>
#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <zlib.h>

#include "platform/audio/audio.hpp"
#include "platform/display/shapes.hpp"
#include "platform/outside/limits.hpp"
#include "platform/render/bitmap.hpp"
#include "support/fake_worker.hpp"
#include "support/http_server.hpp"
#include "support/own_resources_test.hpp"

namespace jumblix {
namespace {

using enum VideoEvent;
using testing::ElementsAre;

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
  Box& pictures() { return track("vide"); }
  Box& track(std::string_view handler) {
    return *std::ranges::find_if(moov().boxes, [&](Box& trak) {
      return trak.type == "trak" && trak.only("mdia").only("hdlr").body.substr(8, 4) == handler;
    });
  }
  Box& tables(std::string_view handler) {
    return track(handler).only("mdia").only("minf").only("stbl");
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

/// Of wall time, as the worker's limits allow: its greeting within the allowance for its start,
/// from which a job is held to its processor time, which a machine busy with other tests (or a
/// tracer) stretches up to the backstop of wall time; the sanitizers slow the game several times
/// over.
#if defined(__SANITIZE_ADDRESS__)
constexpr Millis longestPlay = worker_limits::startAllowance + 2 * worker_limits::jobDeadline;
#else
constexpr Millis longestPlay = worker_limits::startAllowance + worker_limits::jobDeadline;
#endif

const TemporaryFolder& workerFolder() {
  static const TemporaryFolder folder;
  return folder;
}

/// Of the game's worker, or of a fake one that does as that mode says.
class VideoTest : public OwnResources, public PlatformTest {
protected:
  explicit VideoTest(const std::string& fakeMode = {})
      : PlatformTest([this, &fakeMode](RuntimeOptions& options) {
          useOwnResources()(options);
          if (!fakeMode.empty()) options.workers.program = fakeWorker(workerFolder(), fakeMode);
        }) {
    // Four seconds with a tone: white for the first, then red, and blue for the last.
    encodeResource("film.mp4",
                   "-f lavfi -i 'color=white:s=70x50:r=10:d=4,"
                   "drawbox=c=red:t=fill:enable=gte(t\\,1),drawbox=c=blue:t=fill:enable=gte(t\\,3)'"
                   " -f lavfi -i sine=duration=4:sample_rate=48000 -pix_fmt yuv420p");
    video.videoListener.set(life, [this](VideoEvent event) { events.push_back(event); });
  }

  std::string colorShown() {
    const Pixel pixel = capture().at(100, 100);  // The middle of the film.
    if (pixel == Pixel{255, 255, 255, 255}) return "white";
    return pixel.r > 240 && pixel.b < 9 ? "red" : pixel.b > 240 && pixel.r < 9 ? "blue" : "other";
  }

  /// Plays those bytes for a second, and answers what it was told; within `longestPlay`, as the
  /// worker's deadlines allow.
  std::vector<VideoEvent> playFor(std::string_view bytes) {
    writeResource("opened.mp4", bytes);
    events.clear();
    const auto start = std::chrono::steady_clock::now();
    video.load("opened.mp4");
    video.play();
    step(30);
    EXPECT_LT(std::chrono::steady_clock::now() - start, longestPlay);
    // One whose tables make it short may well end meanwhile.
    std::erase(events, ended);
    return std::exchange(events, {});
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
  step();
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

TEST_F(VideoTest, AFilmWhoseTablesClaimMoreThanItHoldsIsAnErrorOrHarmless) {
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
    // Nothing predicts them any more: each is an error, or plays within the limits as far as it
    // can.
    const std::vector<VideoEvent> told = playFor(bytes);
    EXPECT_THAT(told,
                testing::AnyOf(ElementsAre(error), ElementsAre(ready), ElementsAre(ready, error)))
        << name;
  }
  // Samples that the file holds.
  EXPECT_THAT(playFor(claiming(film, 4, 400, 10)), ElementsAre(ready));
}

TEST_F(VideoTest, HostileFilmsAreAnErrorOrHarmlessWithinTheWorkersLimits) {
  const std::string film = *platform.files.read(Folder::resources, "film.mp4");
  // Thirty million samples whose encryption each copies the track's default, which takes no
  // byte of the file: gigabytes.
  const auto encrypted = [&] {
    Boxes file(film);
    Box& tables = file.tables("vide");
    const Box tenc{"tenc", words({0, 0x0100}) + std::string(16, 'k') + '\x08' + "constant"};
    const Box scheme{"schm", words({0}) + "cenc" + words({0x10000})};
    const Box protection{
        "sinf", Box{"frma", "avc1"}.bytes() + scheme.bytes() + Box{"schi", tenc.bytes()}.bytes()};
    std::string& description = tables.only("stsd").body;
    description.replace(
        8, 4,
        words({wordAt(description, 8) + static_cast<std::uint32_t>(protection.bytes().size())}));
    description += protection.bytes();
    tables.boxes.push_back({"senc", words({0, 30'000'000})});
    return file.bytes();
  };
  // A sound of one time entry of duration 1 is indexed chunk by chunk, a place for each 1024
  // samples that its chunks claim: some two gigabytes over its chunks.
  const auto chunked = [&] {
    Boxes file(film);
    Box& tables = file.tables("soun");
    const std::uint64_t places = 85'000'000 / wordAt(tables.only("stco").body, 4);
    const auto samples = static_cast<std::uint32_t>(std::min<std::uint64_t>(places * 1024, 4e9));
    tables.drop({"stts", "stsc"});
    tables.boxes.push_back({"stts", words({0, 1, 1000, 1})});
    tables.boxes.push_back({"stsc", words({0, 1, 1, samples, 1})});
    return file.bytes();
  };
  const auto emptyFragments = [&] {
    std::string bytes = film;
    for (int i = 0; i < 400'000; ++i) bytes += words({8}) + "moof";
    return bytes;
  };
  // The sound track named as the chapters' 10,000 times over.
  const auto chapters = [&] {
    Boxes file(film);
    const std::uint32_t sound = wordAt(file.track("soun").only("tkhd").body, 12);
    std::string named;
    for (int i = 0; i < 10'000; ++i) named += words({sound});
    file.pictures().boxes.push_back({"tref", Box{"chap", named}.bytes()});
    return file.bytes();
  };
  // 200 tracks more, whose times and key frames claim 20,000 samples each.
  const auto tail = [&] {
    Boxes file(film);
    Box track = file.pictures();
    Box& tables = track.only("mdia").only("minf").only("stbl");
    tables.drop({"stts", "stss", "ctts", "stsc", "stsz", "stco"});
    constexpr std::uint32_t samples = 20'000;
    std::string keys = words({0, samples});
    for (std::uint32_t i = 1; i <= samples; ++i) keys += words({i});
    tables.boxes.push_back({"stts", words({0, 1, samples, 1})});
    tables.boxes.push_back({"stss", keys});
    tables.boxes.push_back({"stsc", words({0, 1, 1, samples, 1})});
    tables.boxes.push_back({"stsz", words({0, 10, samples})});
    tables.boxes.push_back({"stco", words({0, 1, file.samplesAt()})});
    for (int i = 0; i < 200; ++i) file.moov().boxes.push_back(track);
    return file.bytes();
  };
  // Full HD at 480 frames a second, of which only the first is a key frame, in a codec that takes
  // long over each.
  const auto slow = [&] {
    // Of noise, which the codec takes longest over.
    encodeResource(
        "slow.mp4",
        "-f lavfi -i \"nullsrc=s=1920x1080:r=480,geq=lum='random(1)*255':cb=128:cr=128\" "
        "-frames:v 3 -c:v jpeg2000 -pix_fmt yuv420p");
    Boxes file(*platform.files.read(Folder::resources, "slow.mp4"));
    file.tables("vide").boxes.push_back({"stss", words({0, 1, 1})});
    return file.bytes();
  };
  struct Case {
    const char* name;
    std::string bytes;
    /// Under the worker's limits the demuxer gives up the index that it cannot have, and plays
    /// what is left.
    bool mayPlay = false;
  };
  const Case cases[] = {
      {"encrypted", encrypted()},
      {"chunked sound", chunked(), true},
      {"empty fragments", emptyFragments(), true},
      {"chapters", chapters(), true},
      {"tail", tail(), true},
      {"slow pictures", slow()},
  };
  for (const Case& hostile : cases) {
    SCOPED_TRACE(hostile.name);
    const std::vector<VideoEvent> told = playFor(hostile.bytes);
    if (hostile.mayPlay && told == std::vector{ready}) continue;
    EXPECT_THAT(told, testing::AnyOf(ElementsAre(error), ElementsAre(ready, error)))
        << hostile.name;
  }
  EXPECT_THAT(playFor(film), ElementsAre(ready)) << "and the game plays on";
}

TEST_F(VideoTest, ItsSoundIsFedToADeviceWhileThePicturesGoOn) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TestPlatform game([this](RuntimeOptions& options) {
    useOwnResources()(options);
    options.audio = Audio::Output::device;
  });
  game.platform.audio.awaitDevice();
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(game.platform.audio.audible());
  std::vector<VideoEvent> told;
  Video& film = game.root.add<Video>(Point{800, 800}, Size{700, 500});
  film.videoListener.set(game.life, [&](VideoEvent event) { told.push_back(event); });
  film.load("film.mp4");
  film.play();
  game.step(45);
  film.pause();  // Sought again where it goes on, and at the start after a rewind.
  game.step(5);
  film.play();
  game.step(30);
  film.rewind();
  game.step(120);
  EXPECT_THAT(told, ElementsAre(ready, ended));
}

TEST_F(VideoTest, ARemoteFileComesOnlyFromTheWeb) {
  HttpServer server;
  SKIP_UNLESS_REACHABLE(server);
  server.serveFolder(resources.path());
  const std::string file = resources.path() + "/film.mp4";
  for (const std::string& address :
       {file, "file://" + file, server.address("/absent.mp4"), server.address("/film.mp4")}) {
    video.loadRemote(address);
    step(2);  // It arrives, and then its worker opens it.
  }
  EXPECT_THAT(events, ElementsAre(error, error, error, ready));
  step();
  EXPECT_EQ(colorShown(), "white");
}

TEST_F(VideoTest, ARemoteFileSharperThanAScreenIsAnError) {
  HttpServer server;
  SKIP_UNLESS_REACHABLE(server);
  encodeResource("sharp.mp4", "-f lavfi -i color=white:s=2048x1152:r=10:d=1 -pix_fmt yuv420p");
  server.serveFolder(resources.path());
  video.loadRemote(server.address("/sharp.mp4"));
  step(2);
  video.load("sharp.mp4");  // The game's own may be.
  step();
  EXPECT_THAT(events, ElementsAre(error, ready));
}

// Where the worker cannot be had, the film is not what is at fault.
class UnconfinedWorkerVideoTest : public VideoTest {
protected:
  UnconfinedWorkerVideoTest() : VideoTest("unconfined") {}
};

TEST_F(UnconfinedWorkerVideoTest, AFilmWithoutAWorkerIsAnErrorOfTheWorkersAndNotOfTheFile) {
  testing::internal::CaptureStderr();
  video.load("film.mp4");
  video.play();
  step(2);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_THAT(events, ElementsAre(error));
  EXPECT_THAT(told, testing::HasSubstr("cannot confine itself"));
  EXPECT_THAT(told, testing::Not(testing::HasSubstr("lack")));
  EXPECT_THAT(journaled(Journal::Type::missing), ElementsAre());
}

std::string filmNotes() {
  return (std::filesystem::path(workerFolder().path()) / "film-notes").string();
}

class NotingWorkerVideoTest : public VideoTest {
protected:
  NotingWorkerVideoTest() : VideoTest("film " + filmNotes()) {}
};

// A worker that is being ended may still be drawing.
TEST_F(NotingWorkerVideoTest, EachFilmsWorkerDrawsIntoMemoryOfItsOwn) {
  std::filesystem::remove(filmNotes());
  for (int film = 0; film < 2; ++film) {
    video.load("film.mp4");
    video.play();
    step(3);
  }
  std::ifstream notes(filmNotes());
  std::set<std::string> memories;
  int pictures = 0;
  for (std::string line; std::getline(notes, line); ++pictures) memories.insert(line);
  EXPECT_GE(pictures, 2);
  EXPECT_EQ(memories.size(), 2);
}

}  // namespace
}  // namespace jumblix
