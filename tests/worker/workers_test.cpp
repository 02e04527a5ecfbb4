#include "platform/outside/workers.hpp"

#include <filesystem>
#include <fstream>

#include <signal.h>
#include <sys/stat.h>

#include "platform/files/files.hpp"
#include "platform/outside/message.hpp"
#include "platform/outside/picture_job.hpp"
#include "support/big_png.hpp"
#include "support/jpeg_files.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// A PNG of four pixels, each of another colour.
std::string fourColours(const TemporaryFolder& folder) {
  Bitmap bitmap = Bitmap::filled(2, 2);
  bitmap.pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}, {9, 8, 7, 0}};
  const fs::path path = fs::path(folder.path()) / "four.png";
  EXPECT_TRUE(bitmap.savePng(path));
  return readFile(path);
}

/// A worker program that is not ours: a shell script that misbehaves as told.
fs::path script(const TemporaryFolder& folder, const std::string& name, const std::string& body) {
  const fs::path path = fs::path(folder.path()) / name;
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

struct Decoded {
  int answers = 0;
  std::optional<Bitmap> picture;
  bool failed = false;
};

/// Asks for a picture, and notes what comes back.
Task decode(Workers& workers, const Lifetime& life, const std::string& bytes, Decoded& into,
            PictureBounds bounds = {.maxPixels = 1 << 20}) {
  std::optional<WorkerJob> job = pictureJob(bytes, bounds);
  EXPECT_TRUE(job);
  return workers.ask(std::move(*job), {life, [&into, bounds](const WorkerReply& reply) {
                                         ++into.answers;
                                         into.failed = reply.failed;
                                         into.picture = pictureOf(reply, bounds);
                                       }});
}

class WorkersTest : public testing::Test {
protected:
  TemporaryFolder folder;
};

TEST_F(WorkersTest, APictureIsDecodedInAWorkerAndComesBackWhole) {
  TestPlatform game;
  Decoded first;
  Decoded shrunk;
  Decoded broken;
  const std::string png = fourColours(folder);
  decode(game.platform.workers, game.life, png, first);
  decode(game.platform.workers, game.life, png, shrunk, {.maxPixels = 4, .fit = Size{1, 1}});
  decode(game.platform.workers, game.life, png.substr(0, 40), broken);
  game.step();

  ASSERT_TRUE(first.picture);
  EXPECT_EQ(first.picture->width, 2);
  EXPECT_EQ(
      first.picture->pixels,
      (std::vector<Pixel>{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}, {9, 8, 7, 0}}));
  ASSERT_TRUE(shrunk.picture);
  EXPECT_EQ(shrunk.picture->width, 1);
  EXPECT_EQ(shrunk.picture->height, 1);
  // A damaged file is an answer, not a failure: the worker stays.
  EXPECT_FALSE(broken.failed);
  EXPECT_FALSE(broken.picture);
  EXPECT_EQ(game.platform.workers.started(), 1);
}

TEST_F(WorkersTest, APictureComesDecodedAndWhatIsNoneOrTooLargeComesWithout) {
  TestPlatform game;
  const Bitmap red = Bitmap::filled(3, 2, {255, 0, 0, 255});
  const fs::path file = fs::path(folder.path()) / "red.png";
  ASSERT_TRUE(red.savePng(file));
  const std::string png = readFile(file);
  struct Case {
    const char* name;
    std::string bytes;
    double maxPixels;
    bool shows;
  };
  const Case cases[] = {
      {"a picture of no more pixels than allowed", png, 6, true},
      {"one pixel too many", png, 5, false},
      {"no picture", "no picture", 2048 * 2048, false},
      {"too large", clearPng(4096, 4096), 2048 * 2048, false},
      {"too many scans", manyScansJpeg(64, 2000), 2048 * 2048, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::shared_ptr<const Bitmap>> answer;
    decodePicture(game.platform.workers, c.bytes, {.maxPixels = c.maxPixels},
                  {game.life, [&answer](std::shared_ptr<const Bitmap> picture) {
                     answer = std::move(picture);
                   }});
    EXPECT_FALSE(answer);  // Never inside the call.
    game.step();
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer != nullptr, c.shows);
    if (c.shows) {
      EXPECT_EQ((*answer)->pixels, red.pixels);
    }
  }
}

TEST_F(WorkersTest, AWorkerThatHangsDiesOrTalksNonsenseFailsItsJobAndTheNextGetsAFreshOne) {
  struct Case {
    std::string what;
    std::string body;
  };
  const std::vector<Case> cases{
      {"hangs", "exec sleep 30"},
      {"dies", "exit 3"},
      {"talks nonsense", "read -r nothing <&3; printf 'nonsense' >&3; exec sleep 30"},
      {"is no program", "exec /nonexistent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path program = script(folder, "worker", c.body);
    TestPlatform game([&program](RuntimeOptions& options) {
      options.workers = {.program = program, .limits = {.deadline = 300ms}};
    });
    Decoded first;
    Decoded second;
    const auto started = std::chrono::steady_clock::now();
    decode(game.platform.workers, game.life, fourColours(folder), first);
    decode(game.platform.workers, game.life, fourColours(folder), second);
    game.step();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    EXPECT_EQ(first.answers, 1);
    EXPECT_TRUE(first.failed);
    EXPECT_EQ(second.answers, 1);
    EXPECT_EQ(game.platform.workers.started(), 2);
  }
}

TEST_F(WorkersTest, AWorkerThatCannotBeStartedFailsItsJobsAndIsNamedOnce) {
  const fs::path missing = fs::path(folder.path()) / "lost-worker";
  TestPlatform game([&missing](RuntimeOptions& options) { options.workers.program = missing; });
  Decoded first;
  Decoded second;
  testing::internal::CaptureStderr();
  decode(game.platform.workers, game.life, fourColours(folder), first);
  decode(game.platform.workers, game.life, fourColours(folder), second);
  game.step();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "jumblix: cannot start its worker " + missing.string() + "\n");
  EXPECT_TRUE(first.failed);
  EXPECT_TRUE(second.failed);
}

TEST_F(WorkersTest, AWorkerOfOnesOwnFailsForGoodWhileTheSharedOneStartsAgain) {
  const fs::path program = script(folder, "worker", "exit 3");
  TestPlatform game([&program](RuntimeOptions& options) { options.workers.program = program; });
  Worker own(game.platform.workers);
  std::vector<bool> failed;
  for (int i = 0; i < 3; ++i) {
    own.ask({.kind = JobKind::picture},
            {game.life, [&failed](const WorkerReply& reply) { failed.push_back(reply.failed); }});
  }
  game.step();
  EXPECT_EQ(failed, (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(own.failed());
  EXPECT_EQ(game.platform.workers.started(), 1);
}

TEST_F(WorkersTest, AJobWhoseOwnerHasGoneIsNeverBegunNorAnswered) {
  TestPlatform game;
  Decoded decoded;
  {
    Lifetime gone;
    decode(game.platform.workers, gone, fourColours(folder), decoded);
  }
  const Task cancelled = decode(game.platform.workers, game.life, fourColours(folder), decoded);
  cancelled.cancel();
  game.step(3);
  EXPECT_EQ(decoded.answers, 0);
  EXPECT_EQ(game.platform.workers.started(), 0);
}

TEST_F(WorkersTest, AnswersComeAtTheStartOfAFrameAndNeverInsideTheCall) {
  TestPlatform game([](RuntimeOptions& options) { options.waitForRequests = false; });
  Decoded decoded;
  decode(game.platform.workers, game.life, fourColours(folder), decoded);
  EXPECT_EQ(decoded.answers, 0);
  for (int frame = 0; frame < 300 && decoded.answers == 0; ++frame) {
    game.step();
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(decoded.answers, 1);
  EXPECT_TRUE(decoded.picture);
}

TEST_F(WorkersTest, TheWorkersEndWithTheGameWhateverTheyAreDoing) {
  const fs::path pidFile = fs::path(folder.path()) / "pid";
  const fs::path program =
      script(folder, "worker", "echo $$ > " + pidFile.string() + "; exec sleep 30");
  std::optional<TestPlatform> game(std::in_place, [&program](RuntimeOptions& options) {
    options.workers = {.program = program, .limits = {.deadline = 60s}};
    options.waitForRequests = false;
  });
  std::optional<Worker> own(std::in_place, game->platform.workers);
  own->ask({.kind = JobKind::picture}, {game->life, [](const WorkerReply&) {}});
  game->step();
  for (int i = 0; i < 200 && readFile(pidFile).empty(); ++i) std::this_thread::sleep_for(10ms);
  const pid_t pid = std::stoi(readFile(pidFile));
  EXPECT_EQ(kill(pid, 0), 0);

  const auto ending = std::chrono::steady_clock::now();
  game->runtime.exit();
  EXPECT_LT(std::chrono::steady_clock::now() - ending, 1s);
  own.reset();  // As the nodes that own workers go before the platform.
  game.reset();
  EXPECT_NE(kill(pid, 0), 0);  // Gone, and reaped.
}

TEST_F(WorkersTest, AWorkerIsHeldToItsMemory) {
  TestPlatform game([](RuntimeOptions& options) {
    options.workers.limits = {.memory = 200 << 20, .processorTime = 20s, .deadline = 20s};
  });
  Decoded small;
  Decoded large;
  // Some 16 MB of file, which decode to 256 MB of pixels.
  decode(game.platform.workers, game.life, clearPng(8192, 8192), large,
         {.maxPixels = 8192.0 * 8192});
  decode(game.platform.workers, game.life, fourColours(folder), small);
  game.step();
  EXPECT_TRUE(large.failed);
  ASSERT_TRUE(small.picture);
  EXPECT_EQ(small.picture->width, 2);
}

TEST_F(WorkersTest, AnInstalledProgramTakesTheWorkerOfItsInstallAndABuiltOneThatOfItsBuild) {
  const fs::path bin = fs::path(folder.path()) / "bin";
  fs::create_directories(bin);
  std::ofstream(bin / "jumblix-worker") << "";
  EXPECT_EQ(findWorkerProgram(bin), std::nullopt);
  std::ofstream(bin / "CMakeCache.txt") << "";
  EXPECT_EQ(findWorkerProgram(bin), bin / "jumblix-worker");

  std::error_code error;
  const fs::path tests = fs::read_symlink("/proc/self/exe", error).parent_path();
  EXPECT_EQ(findWorkerProgram(tests), tests / "jumblix-worker");
}

}  // namespace
}  // namespace jumblix
