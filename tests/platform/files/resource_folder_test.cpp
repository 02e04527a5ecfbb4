/*
 * Checks the search for a resource folder by building small install and build trees under a fresh
 * prefix and comparing the path or the fault that comes back. A folder counts as found when it
 * holds a stamp of the version sought, so the tests vary which folders exist, which are stamped
 * and with what version. Candidates are given relative to the program's folder. The last two tests
 * take the candidates from ResourceSearch itself, once for the temporary prefix and once for the
 * running test program.
 */
#include "platform/files/resource_folder.hpp"

#include <fstream>

#include <gmock/gmock.h>

namespace jumblix {
namespace {

namespace fs = std::filesystem;
using testing::StartsWith;

/// A prefix in a temporary folder, in which the program lies in `bin` or `games`.
class ResourceFolderTest : public testing::Test {
protected:
  // mkdtemp replaces the six X in the buffer it is given, so the pattern has to be a writable
  // string, and the path is kept from its return value.
  ResourceFolderTest() {
    std::string pattern = testing::TempDir() + "prefix-XXXXXX";
    prefix_ = mkdtemp(pattern.data());
  }
  ~ResourceFolderTest() override { fs::remove_all(prefix_); }
  ResourceFolderTest(const ResourceFolderTest&) = delete;
  ResourceFolderTest& operator=(const ResourceFolderTest&) = delete;

  // Creates the folder with its parents if need be, and overwrites an earlier stamp, which lets a
  // test change the version of a folder it has already stamped.
  void stamp(const std::string& folder, std::string_view version) const {
    fs::create_directories(prefix_ / folder);
    std::ofstream(prefix_ / folder / resourceStampName) << resourceStamp(version);
  }

  // The version sought is fixed at 1.1, so a folder stamped with 1.1 matches and one stamped with
  // 1.0 does not. The program's folder need not exist.
  ResourceFolder find(const std::string& programFolder,
                      std::vector<std::filesystem::path> candidates) const {
    return findResources(
        {.programFolder = prefix_ / programFolder, .candidates = candidates, .version = "1.1"});
  }

  std::string path(const std::string& folder) const { return (prefix_ / folder).string(); }

  fs::path prefix_;
};

TEST_F(ResourceFolderTest, FoundFromWhereTheProgramLiesInAnyLayout) {
  struct Layout {
    std::string program;
    std::string resources;
    std::filesystem::path relative;
  };
  // From build/release, "../resources" leads to build/resources. The folders bin and games are
  // never created here, so "bin/../share/jumblix" has to be shortened to "share/jumblix" before
  // the disk is asked, or it would not resolve.
  for (const Layout& layout : {Layout{"bin", "share/jumblix", "../share/jumblix"},
                               Layout{"games", "share/games/jumblix", "../share/games/jumblix"},
                               Layout{"build/release", "build/resources", "../resources"}}) {
    stamp(layout.resources, "1.1");
    const ResourceFolder found = find(layout.program, {layout.relative, "resources"});
    EXPECT_EQ(found.path, path(layout.resources)) << layout.program;
    EXPECT_FALSE(found.fault);
  }
}

// The first candidate exists but has no stamp, so the search goes on to the second instead of
// stopping at the first folder it meets.
TEST_F(ResourceFolderTest, AnIncompleteInstallGivesWayToACompleteBuild) {
  fs::create_directories(prefix_ / "share/jumblix/texts");
  stamp("bin/resources", "1.1");
  EXPECT_EQ(find("bin", {"../share/jumblix", "resources"}).path, path("bin/resources"));
}

TEST_F(ResourceFolderTest, WithoutAStampOfItsOwnVersionItSaysWhatIsWrongInOneLine) {
  fs::create_directories(prefix_ / "share/jumblix/texts");
  // The second candidate does not exist at all, and the fault speaks of the one that does, as the
  // more useful hint.
  const ResourceFolder unstamped = find("bin", {"../share/jumblix", "resources"});
  EXPECT_EQ(unstamped.path, "");
  EXPECT_THAT(unstamped.fault,
              testing::Optional(
                  StartsWith("the resources in " + path("share/jumblix") + " are incomplete")));

  stamp("share/jumblix", "1.0");
  EXPECT_THAT(find("bin", {"../share/jumblix"}).fault,
              testing::Optional(testing::HasSubstr("not those of version 1.1")));

  // The folder stamped 1.0 is still there but is no candidate now. Where no candidate exists, the
  // fault lists each place, joined by "or".
  const ResourceFolder none = find("bin", {"../share/games/jumblix", "resources"});
  EXPECT_EQ(none.fault, "cannot find its resources in " + path("share/games/jumblix") + " or " +
                            path("bin/resources"));
}

TEST_F(ResourceFolderTest, AnInstalledProgramLooksInItsInstallAlone) {
  const ResourceSearch installed = ResourceSearch::of(prefix_ / "bin");
  // A complete folder of the right version next to the program must still be passed over, since it
  // is not among the candidates of an installed program. The stamp also creates bin, which the
  // file written below needs.
  stamp("bin/resources", installed.version);
  ASSERT_EQ(installed.candidates.size(), 1U);
  const fs::path data = (prefix_ / "bin" / installed.candidates[0]).lexically_normal();
  EXPECT_EQ(findResources(installed).fault, "cannot find its resources in " + data.string());

  // An empty CMakeCache.txt beside the program is enough to mark a build, which adds a second
  // candidate.
  std::ofstream(prefix_ / "bin/CMakeCache.txt") << "";
  EXPECT_EQ(ResourceSearch::of(prefix_ / "bin").candidates.size(), 2U);
}

TEST(ResourceFolder, ThisProgramFindsThoseOfItsBuild) {
  const ResourceSearch search = ResourceSearch::ofThisProgram();
  EXPECT_EQ(search.candidates.size(), 2U);
  const ResourceFolder found = findResources(search);
  EXPECT_TRUE(fs::exists(fs::path(found.path) / "texts/x_lang_en_us.xml"))
      << found.fault.value_or("");
}

}  // namespace
}  // namespace jumblix
