/*
 * Checks that files stay in their folders and that saves survive full disks, interrupted stops and
 * odd things lying in their way. Some tests use the files of the fixture's platform, others
 * prepare a temporary folder first and then start a platform on it, because leftovers are dealt
 * with at the start. The folder lock and the standard folders are also checked from child
 * processes, which can be killed or lose their rights without harm to the test run. The last tests
 * read JSON and XML and look at what is reported about lacking resources.
 */
#include <array>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/disk.hpp"
#include "platform/files/folder_lock.hpp"
#include "platform/files/json.hpp"
#include "platform/files/xml.hpp"
#include "support/full_disk.hpp"
#include "support/platform_test.hpp"
#include "support/variable.hpp"

namespace jumblix {
namespace {

using FilesTest = PlatformTest;

TEST_F(FilesTest, NoPathLeavesItsFolder) {
  for (const std::string path : {"../x", "a/../../x", "/tmp/x", "..", ""}) {
    EXPECT_FALSE(platform.files.locate(Folder::temporary, path)) << path;
    EXPECT_FALSE(platform.files.write(Folder::documents, path, "x")) << path;
  }
  // The resources are refused as a place to write even under a plain name.
  EXPECT_FALSE(platform.files.write(Folder::resources, "x", "x"));

  const std::filesystem::path file = *platform.files.locate(Folder::temporary, "x");
  EXPECT_EQ(status(file.parent_path()).permissions(), std::filesystem::perms::owner_all);
}

/// What the disk holds, whatever the game still means to save.
std::string onDisk(const Files& files, std::string_view path) {
  // Reads around Files on purpose, since its own read also answers with saves that have not landed
  // yet. The path must be one that locate accepts, and a file that does not exist gives an empty
  // string.
  std::ifstream file(*files.locate(Folder::documents, path), std::ios::binary);
  return {std::istreambuf_iterator(file), {}};
}

TEST_F(FilesTest, AFailedSaveLeavesTheOldFileAndLandsAtTheNextTry) {
  Files& files = platform.files;
  ASSERT_TRUE(files.write(Folder::documents, "a", "old"));
  ASSERT_TRUE(files.write(Folder::documents, "b", "old"));

  {
    const FullDisk full;
    EXPECT_FALSE(files.write(Folder::documents, "a", "newer"));
    // The disk is still full, so this try fails too and the journal keeps its two entries.
    files.retry();
  }
  EXPECT_EQ(onDisk(files, "a"), "old");
  // The game sees its newest data although the disk still holds the old.
  EXPECT_EQ(files.read(Folder::documents, "a"), "newer");
  EXPECT_EQ(journaled(Journal::Type::save).size(), 2U);

  EXPECT_TRUE(files.write(Folder::documents, "b", "newer"));
  EXPECT_EQ(onDisk(files, "a"), "newer") << "with the next save";
  {
    const FullDisk full;
    files.write(Folder::documents, "a", "newest");
  }
  files.retry();
  EXPECT_EQ(onDisk(files, "a"), "newest");
  // The save of b first brings the waiting a to the disk, hence a before b in the second pair. The
  // last a comes from retry.
  EXPECT_EQ(journaled(Journal::Type::save), (std::vector<std::string>{"a", "b", "a", "b", "a"}));
}

/// Opens a pipe for reading once the test has waited a while, and so frees a writer that waits for
/// a reader.
class PipeReader {
public:
  explicit PipeReader(std::string path)
      : thread_([this, path = std::move(path)](const std::stop_token& stop) {
          std::mutex mutex;
          std::unique_lock lock(mutex);
          std::condition_variable_any stopped;
          if (stopped.wait_for(lock, stop, 2s, [] { return false; })) return;
          needed_ = true;
          // Opening without blocking succeeds even if no writer has come yet. The pipe then stays
          // open until the stop, so that a waiting writer finds its reader.
          const int pipe = open(path.c_str(), O_RDONLY | O_NONBLOCK);
          stopped.wait(lock, stop, [] { return false; });
          if (pipe >= 0) close(pipe);
        }) {}

  // Must be asked while the reader still stands, as its destructor stops the thread.
  bool wasNeeded() const { return needed_; }

private:
  // Declared before the thread that sets it: it is ready when the thread starts and still there
  // until the thread has been joined.
  std::atomic<bool> needed_ = false;
  std::jthread thread_;
};

TEST_F(FilesTest, WhateverStandsAtTheTemporaryNameMakesWay) {
  namespace fs = std::filesystem;
  // A save is first written under this name beside the real file, so whatever lies there is in its
  // way.
  const std::string aside = *platform.files.locate(Folder::documents, "save.json") + ".new";
  const TemporaryFolder outside;
  const std::string victim = outside.path() + "/victim";
  std::ofstream(victim) << "kept";

  // Each kind fails differently if it is simply opened for writing: a pipe waits for a reader, a
  // folder cannot be opened, and a link leads the data to another place.
  const std::vector<std::pair<std::string, std::function<void()>>> leftovers{
      {"pipe", [&] { mkfifo(aside.c_str(), 0600); }},
      {"folder", [&] { fs::create_directories(aside + "/inside"); }},
      {"link", [&] { fs::create_symlink(victim, aside); }},
      {"link to a folder", [&] { fs::create_directory_symlink(outside.path(), aside); }}};
  for (const auto& [kind, layDown] : leftovers) {
    layDown();
    const PipeReader reader(aside);
    EXPECT_TRUE(platform.files.write(Folder::documents, "save.json", kind)) << kind;
    EXPECT_FALSE(reader.wasNeeded()) << "the save waited for a reader of the " << kind;
    EXPECT_EQ(onDisk(platform.files, "save.json"), kind);
    const auto logged = journaled(Journal::Type::log);
    EXPECT_TRUE(std::ranges::any_of(logged, [](const std::string& line) {
      return line.find("save.json.new") != std::string::npos;
    })) << kind;
  }
  std::ifstream kept(victim);
  // Neither a write through the link nor the clearing away of the linked folder may touch the file
  // outside.
  EXPECT_EQ(std::string(std::istreambuf_iterator(kept), {}), "kept");
  EXPECT_TRUE(fs::exists(victim));
}

TEST(SavesTogether, ANoteFromTheDiskWritesOnlyTheGamesOwnSaves) {
  const TemporaryFolder folder;
  const auto startOnFolder = [&folder](RuntimeOptions& options) {
    options.profile.folders.documents = folder.path();
    options.profile.folders.saves = {"gameData.json", "foodData.json"};
  };
  // A list of pairs that begin with strings becomes a JSON object, here from file name to
  // contents. Only gameData.json is both a save of this game and given as text: foodData.json has
  // a number, and the other names are not in the list of saves.
  Json note{{"gameData.json", "{}"},       {"../outside.json", "x"}, {"sub/x.json", "x"},
            {"foodData.json", 5},          {"jumblix.lock", "x"},    {".hidden.json", "x"},
            {"unfinishedSaves.json", "x"}, {"new\nline.json", "x"},  {"tab\t.json", "x"},
            {"\u202enosj.exe", "x"}};
  // The log is later expected to hold one line, so the thousands of names passed over must not be
  // listed in it.
  for (int i = 0; i < 20000; ++i) note[fmt::format("madeUp{}.json", i)] = "{}";
  std::ofstream(folder.path() + "/unfinishedSaves.json") << note.dump();

  // The start itself reads the note, writes the saves it accepts and removes the note, so the
  // folder is looked at only afterwards.
  TestPlatform start(startOnFolder);
  std::vector<std::string> left;
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    left.push_back(file.path().filename());
  }
  ASSERT_EQ(left.size(), 1U);
  EXPECT_EQ(left, std::vector<std::string>{"gameData.json"});
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/../outside.json"));
  EXPECT_EQ(start.journaled(Journal::Type::log),
            std::vector<std::string>{"finishing the saves that a stop interrupted: gameData.json"});
}

/// Lays a file down sparse, so that the disk gives it no room whatever its size.
void layDownSparse(const std::string& path, std::uintmax_t size) {
  // The stream is a temporary that closes at the end of the statement, so the brace is in the file
  // before it is resized. The rest reads as zero bytes.
  std::ofstream(path) << '{';
  std::filesystem::resize_file(path, size);
}

TEST(Saves, OneLargerThanAnyTheGameWritesIsDamagedAndReadNoFurther) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  constexpr std::uintmax_t hugeBytes = 3ULL << 30;
  layDownSparse(folder.path() + "/unfinishedSaves.json", hugeBytes);
  layDownSparse(folder.path() + "/huge.json", hugeBytes);
  // This pair marks the exact bound: a save of maxSaveBytes is still read, and one byte more is
  // refused.
  layDownSparse(folder.path() + "/over.json", maxSaveBytes + 1);
  layDownSparse(folder.path() + "/largest.json", maxSaveBytes);

  TestPlatform start(
      [&folder](RuntimeOptions& options) { options.profile.folders.documents = folder.path(); });
  const Files& files = start.platform.files;
  EXPECT_FALSE(fs::exists(folder.path() + "/unfinishedSaves.json")) << "a damaged note goes";
  EXPECT_FALSE(files.read(Folder::documents, "huge.json"));
  EXPECT_FALSE(files.read(Folder::documents, "over.json"));
  EXPECT_EQ(files.read(Folder::documents, "largest.json").value_or("").size(), maxSaveBytes);

  // The same folder is opened once more as resources, where the bound for saves does not apply.
  const Files resources({.resources = folder.path()}, start.platform.journal);
  EXPECT_EQ(resources.read(Folder::resources, "over.json").value_or("").size(), maxSaveBytes + 1)
      << "a resource may be larger";
  // The device gives its size as 0 but never ends, so the bound has to hold while reading and not
  // just for the size seen beforehand.
  EXPECT_FALSE(Descriptor("/dev/zero", O_RDONLY).readAtMost(maxSaveBytes))
      << "nor can a file that grows as it is read get past the bound";
}

TEST(SavesTogether, AFolderWhereTheCommitFileGoesMakesWayAtTheStart) {
  const TemporaryFolder folder;
  // The folder is not empty, so removing it takes more than a plain unlink or rmdir.
  std::filesystem::create_directories(folder.path() + "/unfinishedSaves.json/inside");

  TestPlatform start(
      [&folder](RuntimeOptions& options) { options.profile.folders.documents = folder.path(); });
  Files& files = start.platform.files;
  // Both writes run inside the callback and go out as one group. The note needed for that must be
  // gone when the call returns.
  files.writeTogether([&files] {
    files.write(Folder::documents, "a.json", "1");
    files.write(Folder::documents, "b.json", "2");
  });
  EXPECT_EQ(onDisk(files, "a.json"), "1");
  EXPECT_EQ(onDisk(files, "b.json"), "2");
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/unfinishedSaves.json"));
}

TEST(FolderLock, KeepsOtherCopiesOffUntilTheFirstEndsHoweverItEnds) {
  const TemporaryFolder folder;
  {
    const FolderLock first(folder.path());
    // The lock also holds against a second one in the same process, which POSIX record locks would
    // not give.
    EXPECT_THROW(FolderLock(folder.path()), FolderLock::InUse);
  }
  EXPECT_NO_THROW(FolderLock(folder.path()));

  std::array<int, 2> ready{};
  ASSERT_EQ(pipe(ready.data()), 0);
  const pid_t child = fork();
  if (child == 0) {
    // No lock is held at the time of the fork, so the child takes its own and inherits none.
    const FolderLock held(folder.path());
    (void)!write(ready[1], "!", 1);
    pause();
  }
  char signal = 0;
  // Blocks until the child's byte arrives, which it sends only once it has the lock.
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  EXPECT_THROW(FolderLock(folder.path()), FolderLock::InUse);
  // SIGKILL runs no destructors, so only the system can free the lock. The wait makes sure that
  // the child has ended before the next try.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_NO_THROW(FolderLock(folder.path())) << "a crash leaves nothing locked";

  EXPECT_NO_THROW(FolderLock("/proc/jumblix")) << "a folder that takes no writes is no obstacle";
}

TEST(FolderLock, NothingAtTheLockFilesNameLetsASecondCopyIn) {
  namespace fs = std::filesystem;
  const TemporaryFolder outside;
  const std::string victim = outside.path() + "/victim";
  std::ofstream(victim) << "kept";

  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> ways{
      {"nothing", [](const std::string&) {}},
      {"a link to a file elsewhere",
       [&](const std::string& at) { fs::create_symlink(victim, at); }},
      {"a dangling link",
       [&](const std::string& at) { fs::create_symlink(outside.path() + "/none", at); }},
      {"a link to /dev/null", [](const std::string& at) { fs::create_symlink("/dev/null", at); }}};
  for (const auto& [way, layDown] : ways) {
    // Each way is tried twice: laid down before the first lock, which must still succeed, and put
    // in place of the lock file while that lock is held.
    for (const bool whileHeld : {false, true}) {
      const TemporaryFolder folder;
      const std::string lockFile = folder.path() + "/jumblix.lock";
      if (!whileHeld) layDown(lockFile);
      const FolderLock first(folder.path());
      if (whileHeld) {
        // With the way called nothing, the name now stays empty, so the lock cannot depend on the
        // file found there alone.
        fs::remove(lockFile);
        layDown(lockFile);
      }
      EXPECT_THROW(FolderLock(folder.path()), FolderLock::InUse)
          << way << (whileHeld ? ", laid down while the first copy runs" : "");
    }
  }
  std::ifstream kept(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator(kept), {}), "kept");
  // Creating the lock file through the dangling link would have made this target.
  EXPECT_FALSE(fs::exists(outside.path() + "/none"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(Folders, TheSavesNeverFollowTheWorkingFolder) {
  // Copied into a string because getpwuid may reuse its storage at the next call.
  const std::string ownHome = getpwuid(getuid())->pw_dir;
  struct Case {
    const char* home;
    const char* dataHome;
    std::string documents;
  };
  // An absolute XDG_DATA_HOME is used directly, then an absolute HOME with .local/share added, and
  // otherwise the home from the user database. Relative values such as home and data count as
  // unset.
  for (const auto& [home, dataHome, documents] :
       {Case{nullptr, nullptr, ownHome + "/.local/share/jumblix"},
        Case{"", "", ownHome + "/.local/share/jumblix"},
        Case{"home", "data", ownHome + "/.local/share/jumblix"},
        Case{"/elsewhere", nullptr, "/elsewhere/.local/share/jumblix"},
        Case{nullptr, "/data", "/data/jumblix"}}) {
    const Variable homeVariable("HOME", home);
    const Variable dataHomeVariable("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(Folders::standard().documents, documents)
        << "HOME=" << (home ? home : "(unset)")
        << " XDG_DATA_HOME=" << (dataHome ? dataHome : "(unset)");
  }

  // A user whom the system does not know has no home, and so no saves.
  if (geteuid() != 0) return;
  constexpr uid_t stranger = 0x7ffffff0;
  ASSERT_EQ(getpwuid(stranger), nullptr);
  const pid_t child = fork();
  // The switch cannot be undone, so it happens in a child. The child reports through its exit
  // status and leaves with _exit, so that it does not run the rest of the tests.
  if (child == 0) {
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    _exit(setuid(stranger) == 0 && Folders::standard().documents.empty() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a stranger's saves went somewhere";
}

TEST(Json, AnyBytesAreAtWorstNoValue) {
  // A parser that calls itself for every bracket could run out of stack at this depth.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  // The byte string is given its length because it contains a zero, and 1e999 is too large for a
  // double.
  for (const std::string& text : {deep, std::string("\xff\0\1", 3), std::string("1e999"), {}}) {
    EXPECT_FALSE(parseJson(text));
  }
  EXPECT_EQ(parseJson(R"({"a": [[1]]})")->at("a")[0][0], 1);
}

TEST_F(FilesTest, XmlIsReadInOrderAndDamageIsReported) {
  platform.files.write(Folder::documents, "good.xml", R"(<t><s name="a">x &amp; ä</s><s/></t>)");
  platform.files.write(Folder::documents, "bad.xml", "<t><s></t>");
  // The documents folder serves as resources here, because the test can write files there but not
  // to the real resources.
  const Files resources({.resources = platform.device.profile().folders.documents},
                        platform.journal);

  const auto good = readXml(resources, "good.xml");
  ASSERT_TRUE(good);
  ASSERT_EQ(good->children.size(), 2U);
  EXPECT_EQ(good->children[0].attributes.at("name"), "a");
  EXPECT_EQ(good->children[0].text, "x & ä");

  EXPECT_FALSE(readXml(resources, "bad.xml"));
  EXPECT_FALSE(readXml(resources, "none.xml"));
  // A damaged file is journaled under the same type as one that does not exist.
  EXPECT_EQ(journaled(Journal::Type::missing), (std::vector<std::string>{"bad.xml", "none.xml"}));
}

// The server's catalogue may name a resource, so what it names reaches the terminal tamed.
TEST_F(FilesTest, AResourceThatIsLackedIsNamedOnceAndPlainly) {
  testing::internal::CaptureStderr();
  for (int time = 0; time < 2; ++time) {
    EXPECT_FALSE(platform.files.read(Folder::resources, "none.png"));
    platform.files.lacks("\x1B]0;red\x07.png");
  }
  // Escape and bell each become a question mark. The second round prints nothing new, while the
  // journal counts all four times.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "jumblix: the resources lack a usable none.png\n"
            "jumblix: the resources lack a usable ?]0;red?.png\n");
  EXPECT_EQ(journaled(Journal::Type::missing).size(), 4);
}

}  // namespace
}  // namespace jumblix
