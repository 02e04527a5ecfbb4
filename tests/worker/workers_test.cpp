#include "platform/outside/workers.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/files.hpp"
#include "platform/outside/message.hpp"
#include "platform/outside/picture_job.hpp"
#include "support/big_png.hpp"
#include "support/fake_worker.hpp"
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
  for (const char* mode : {"hang", "die", "nonsense"}) {
    SCOPED_TRACE(mode);
    const fs::path program = fakeWorker(folder, mode);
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

// Only its socket, as 3, whatever the game holds open without closing it on exec; nothing of the
// game's environment; no signal blocked or ignored.
TEST_F(WorkersTest, AWorkerStartsWithItsSocketAloneAndNothingOfTheGamesEnvironment) {
  const fs::path report = fs::path(folder.path()) / "report";
  const fs::path program = fakeWorker(folder, "report " + report.string());
  const int zero = ::open("/dev/zero", O_RDONLY);
  const int open = fcntl(zero, F_DUPFD, 20);  // Neither closes on exec.
  close(zero);
  ASSERT_GE(open, 20);
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &blocked, &before);
  struct sigaction ignored {};
  ignored.sa_handler = SIG_IGN;
  struct sigaction was {};
  sigaction(SIGUSR2, &ignored, &was);
  {
    TestPlatform game([&program](RuntimeOptions& options) { options.workers.program = program; });
    Decoded decoded;
    decode(game.platform.workers, game.life, fourColours(folder), decoded);
    game.step();
    EXPECT_FALSE(decoded.failed);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  sigaction(SIGUSR2, &was, nullptr);
  close(open);

  std::vector<std::string> descriptors;
  std::vector<std::string> environment;
  std::vector<std::uint64_t> signals;
  std::istringstream lines(readFile(report));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("fd ")) descriptors.push_back(line.substr(3));
    if (line.starts_with("env ")) environment.push_back(line.substr(4, line.find('=') - 4));
    if (line.starts_with("Sig")) signals.push_back(std::stoull(line.substr(7), nullptr, 16));
  }
  // The last is that of the folder that lists them.
  ASSERT_EQ(descriptors.size(), 5) << readFile(report);
  EXPECT_EQ(descriptors[0], "0 /dev/null");
  EXPECT_EQ(descriptors[1], "1 /dev/null");
  EXPECT_TRUE(descriptors[2].starts_with("2 pipe:")) << "its own, which the game passes on";
  EXPECT_TRUE(descriptors[3].starts_with("3 socket:"));
  EXPECT_TRUE(descriptors[4].starts_with("4 /proc/"));
  // Those blocked, then those ignored, but for the C library's own two, which it sets itself.
  constexpr std::uint64_t ofTheLibrary = std::uint64_t{3} << 31;
  ASSERT_EQ(signals.size(), 2);
  EXPECT_EQ(signals[0], 0);
  EXPECT_EQ(signals[1] & ~ofTheLibrary, 0);
  // The shell that runs it says where it is.
  std::erase(environment, "PWD");
#if defined(__SANITIZE_ADDRESS__)
  std::erase(environment, "UBSAN_OPTIONS");
  EXPECT_EQ(environment, std::vector<std::string>{"ASAN_OPTIONS"});
#else
  EXPECT_EQ(environment, std::vector<std::string>{});
#endif
}

/// Time enough for a fake worker to greet, or not, which a tracer and the sanitizers slow.
#if defined(__SANITIZE_ADDRESS__)
constexpr Millis shortStart = 2s;
#else
constexpr Millis shortStart = 300ms;
#endif

// One that cannot confine itself, or is of another build, would answer as nobody has checked.
// None is started again for a while, and the packager is told once.
TEST_F(WorkersTest, AWorkerThatCannotStartOrGreetAsAConfinedOneOfThisBuildIsGivenNoJob) {
  struct Case {
    const char* mode;  ///< Of the fake worker; none for a program that is not there.
    const char* told;
  };
  const Case cases[] = {
      {nullptr, "jumblix: cannot start its worker {}\n"},
      {"silent", "jumblix: its worker {} did not greet it in time\n"},
      {"garbage", "jumblix: its worker {} greeted it with nonsense\n"},
      {"other-build", "jumblix: its worker {} is of another build\n"},
      {"unconfined", "jumblix: its worker {} cannot confine itself\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode ? c.mode : "no program");
    const fs::path program =
        c.mode ? fakeWorker(folder, c.mode) : fs::path(folder.path()) / "lost-worker";
    TestPlatform game([&program](RuntimeOptions& options) {
      options.workers = {.program = program, .limits = {.startAllowance = shortStart}};
    });
    Decoded first;
    Decoded second;
    testing::internal::CaptureStderr();
    decode(game.platform.workers, game.life, fourColours(folder), first);
    decode(game.platform.workers, game.life, fourColours(folder), second);
    game.step();
    EXPECT_TRUE(first.failed);
    EXPECT_TRUE(second.failed);
    EXPECT_EQ(game.platform.workers.started(), 1) << "not once a job";

    game.wait(1500ms);
    decode(game.platform.workers, game.life, fourColours(folder), first);
    game.step();
    EXPECT_EQ(first.answers, 2);
    EXPECT_TRUE(first.failed);
    EXPECT_EQ(game.platform.workers.started(), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              fmt::format(fmt::runtime(c.told), program.string()));
  }
}

// However long its start takes, up to its allowance.
TEST_F(WorkersTest, TheFirstJobsDeadlineCountsFromTheGreeting) {
  const fs::path program = fakeWorker(folder, "late 600");
  TestPlatform game([&program](RuntimeOptions& options) {
    options.workers = {.program = program, .limits = {.deadline = 300ms}};
  });
  Decoded decoded;
  decode(game.platform.workers, game.life, fourColours(folder), decoded);
  game.step();
  EXPECT_EQ(decoded.answers, 1);
  EXPECT_FALSE(decoded.failed);
}

// A machine busy with other things makes a job wait, not fail.
TEST_F(WorkersTest, AJobFailsOnceItHasSpentItsProcessorTimeButMayWaitLonger) {
  struct Case {
    const char* mode;
    bool fails;
  };
  for (const Case& c : {Case{"spin", true}, Case{"sleep 900", false}}) {
    SCOPED_TRACE(c.mode);
    const fs::path program = fakeWorker(folder, c.mode);
    TestPlatform game([&program](RuntimeOptions& options) {
      options.workers = {.program = program, .limits = {.processorTime = 300ms, .deadline = 20s}};
    });
    Decoded decoded;
    const auto started = std::chrono::steady_clock::now();
    decode(game.platform.workers, game.life, fourColours(folder), decoded);
    game.step();
    EXPECT_EQ(decoded.answers, 1);
    EXPECT_EQ(decoded.failed, c.fails);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s) << "not by the wall's deadline";
  }
}

/// A worker of one's own and what came of its jobs, one after another.
struct OwnWorker {
  explicit OwnWorker(TestPlatform& game) : game(game), worker(game.platform.workers) {}

  void ask() {
    worker.ask({.fields = PictureWanted{}},
               {game.life, [this](const WorkerReply& reply) { failed.push_back(reply.failed); }});
  }
  /// Steps the game, as a player waits, until its worker has failed or that long has passed.
  Millis untilFailed(Millis most) {
    const auto from = std::chrono::steady_clock::now();
    const auto waited = [from] {
      return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - from);
    };
    while (!worker.failed() && waited() < most) {
      game.step();
      std::this_thread::sleep_for(10ms);
    }
    return waited();
  }

  TestPlatform& game;
  Worker worker;
  std::vector<bool> failed;
};

// It has read outside bytes, which may have taken it over, and waits for the next job: a page's
// does while its page shows. Its state goes with it, and its next job fails.
TEST_F(WorkersTest, AWorkerThatTakesAProcessorWithNoJobIsEndedAndItIsSaidOnce) {
  const fs::path program = fakeWorker(folder, "idle-spin");
  TestPlatform game([&program](RuntimeOptions& options) { options.workers.program = program; });
  OwnWorker own(game);
  testing::internal::CaptureStderr();
  own.ask();
  game.step();
  ASSERT_EQ(own.failed, std::vector<bool>{false});
  EXPECT_LT(own.untilFailed(3s), 2s);
  EXPECT_TRUE(own.worker.failed());
  own.ask();
  game.step(30);
  EXPECT_EQ(own.failed, (std::vector<bool>{false, true}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "jumblix: its film worker spent processor time with no job, and was ended\n");
}

// Threads, and memory that it shares, which the limit of its data does not count, are each held
// to what a fair job takes, with room.
TEST_F(WorkersTest, AWorkerPastItsThreadsOrWhatItHasResidentIsEndedAndOneWithinIsNot) {
  constexpr std::size_t memory = std::size_t{64} << 20;
  const std::size_t mostResident =
      (worker_limits::residentDataShare * memory + worker_limits::residentBeyondData) >> 20;
  struct Case {
    std::string mode;
    std::string told;  ///< Nothing for one within its limits.
  };
  const Case cases[] = {
      {"threads 3", ""},
      {"threads 200",
       fmt::format("jumblix: its film worker made more than {} threads, and was ended\n",
                   worker_limits::filmThreads)},
      {"resident 8", ""},
      {"resident 256",
       fmt::format("jumblix: its film worker had more than {} MB resident, and was ended\n",
                   mostResident)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const fs::path program = fakeWorker(folder, c.mode);
    TestPlatform game([&program](RuntimeOptions& options) {
      options.workers = {.program = program, .limits = {.memory = memory}};
    });
    OwnWorker own(game);
    testing::internal::CaptureStderr();
    // It is watched during its job as after it.
    own.ask();
    const Millis waited = own.untilFailed(c.told.empty() ? 1200ms : 3s);
    EXPECT_EQ(own.worker.failed(), !c.told.empty());
    if (c.told.empty()) {
      EXPECT_EQ(own.failed, std::vector<bool>{false});
    } else {
      EXPECT_LT(waited, 2s);
    }
    const std::string told = testing::internal::GetCapturedStderr();
#if defined(__SANITIZE_ADDRESS__)
    // There the sanitizers' own watch of what it has resident may end it first, with their report.
    if (c.mode.starts_with("resident")) continue;
#endif
    EXPECT_EQ(told, c.told);
  }
}

// Whatever it is: a terminal, a pipe, a journal or, here, a file, where the worker itself may
// write nothing. Each line is said to be the worker's, without what would be a command to a
// terminal.
TEST_F(WorkersTest, AWorkersLinesReachTheGamesErrorOutputAsItsOwnWithoutControls) {
  const fs::path program = fakeWorker(folder, "say");
  TestPlatform game([&program](RuntimeOptions& options) { options.workers.program = program; });
  testing::internal::CaptureStderr();
  Decoded decoded;
  decode(game.platform.workers, game.life, fourColours(folder), decoded);
  game.step();
  EXPECT_FALSE(decoded.failed);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "jumblix: pictures worker: ]0;a titlea line of its own[2J\n");
}

// The game's error output is a pipe that nobody reads, and a worker says as much as it can on
// its own: the game answers each frame as ever, and passes on a few lines of each worker.
TEST_F(WorkersTest, AWorkerThatFloodsItsErrorOutputIsEndedAndNeitherHoldsTheGameNorFillsItsOwn) {
  const fs::path program = fakeWorker(folder, "flood");
  std::array<int, 2> unread{};
  ASSERT_EQ(pipe(unread.data()), 0);
  const int errorOutput = dup(STDERR_FILENO);
  ASSERT_GE(errorOutput, 0);
  ASSERT_EQ(dup2(unread[1], STDERR_FILENO), STDERR_FILENO);
  constexpr int frames = 20;
  int answers = 0;
  int started = 0;
  auto longest = std::chrono::steady_clock::duration{};
  {
    TestPlatform game([&program](RuntimeOptions& options) { options.workers.program = program; });
    for (int frame = 0; frame < frames; ++frame) {
      Decoded decoded;
      const auto from = std::chrono::steady_clock::now();
      decode(game.platform.workers, game.life, fourColours(folder), decoded);
      game.step();
      longest = std::max(longest, std::chrono::steady_clock::now() - from);
      answers += decoded.answers;
    }
    started = game.platform.workers.started();
  }
  dup2(errorOutput, STDERR_FILENO);
  close(errorOutput);
  close(unread[1]);
  std::string passed;
  std::array<char, 4096> bytes{};
  for (ssize_t got = 0; (got = read(unread[0], bytes.data(), bytes.size())) > 0;) {
    passed.append(bytes.data(), static_cast<std::size_t>(got));
  }
  close(unread[0]);

  EXPECT_EQ(answers, frames);
  EXPECT_LT(longest, 2s);
  // Its own bytes and a prefix for each of its lines, and the line that says it was ended.
  const std::size_t eachWorker =
      worker_limits::errorBytes + (worker_limits::errorLinesAtOnce + 2) * 40 + 120;
  EXPECT_LE(passed.size(), static_cast<std::size_t>(started) * eachWorker);
  std::istringstream lines(passed);
  int told = 0;
  int unnamed = 0;
  for (std::string line; std::getline(lines, line);) {
    unnamed += !line.starts_with("jumblix: ");
    told += line.ends_with("said more on its error output than it may, and was ended");
  }
  EXPECT_EQ(unnamed, 0) << "lines not passed on by the game";
  EXPECT_GE(told, 1);
}

TEST_F(WorkersTest, AWorkerOfOnesOwnFailsForGoodWhileTheSharedOneStartsAgain) {
  const fs::path program = workerScript(folder, "exit 3");
  TestPlatform game([&program](RuntimeOptions& options) { options.workers.program = program; });
  Worker own(game.platform.workers);
  std::vector<bool> failed;
  for (int i = 0; i < 3; ++i) {
    own.ask({.fields = PictureWanted{}},
            {game.life, [&failed](const WorkerReply& reply) { failed.push_back(reply.failed); }});
  }
  game.step();
  EXPECT_EQ(failed, (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(own.failed());
  EXPECT_EQ(game.platform.workers.started(), 1);
}

// Rather than be ended by the cap on its life in the middle of a job.
TEST_F(WorkersTest, TheSharedWorkerIsStartedAnewBeforeAJobCouldTakeItPastItsLife) {
  const fs::path program = fakeWorker(folder, "burn 300");
  TestPlatform game([&program](RuntimeOptions& options) {
    options.workers = {
        .program = program,
        .limits = {.processorTime = 400ms, .deadline = 20s, .lifeProcessorTime = 1000ms}};
  });
  std::vector<Decoded> decoded(4);
  for (Decoded& each : decoded) decode(game.platform.workers, game.life, fourColours(folder), each);
  game.step();
  for (const Decoded& each : decoded) EXPECT_FALSE(each.failed);
  EXPECT_EQ(game.platform.workers.started(), 2);
}

TEST_F(WorkersTest, AJobUnderWayWhenTheGameEndsItsWorkersFailsWithoutThem) {
  const fs::path program = fakeWorker(folder, "hang");
  TestPlatform game([&program](RuntimeOptions& options) {
    options.workers.program = program;
    options.waitForRequests = false;
  });
  Worker own(game.platform.workers);
  std::vector<bool> failed;
  own.ask({.fields = PictureWanted{}},
          {game.life, [&failed](const WorkerReply& reply) { failed.push_back(reply.failed); }});
  for (int i = 0; i < 100; ++i) {
    game.step();
    std::this_thread::sleep_for(10ms);
  }
  game.platform.workers.endAll();
  game.step();
  EXPECT_EQ(failed, std::vector<bool>{true});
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
      workerScript(folder, "echo $$ > " + pidFile.string() + "; exec sleep 30");
  std::optional<TestPlatform> game(std::in_place, [&program](RuntimeOptions& options) {
    options.workers = {.program = program, .limits = {.deadline = 60s}};
    options.waitForRequests = false;
  });
  std::optional<Worker> own(std::in_place, game->platform.workers);
  own->ask({.fields = PictureWanted{}}, {game->life, [](const WorkerReply&) {}});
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

  // As where the game's own path could not be read: not the current folder.
  const fs::path current = fs::current_path();
  fs::current_path(bin);
  EXPECT_EQ(findWorkerProgram({}), std::nullopt);
  fs::current_path(current);
}

}  // namespace
}  // namespace jumblix
