#include <csignal>
#include <filesystem>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "platform/files/json.hpp"
#include "platform/files/xml.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

using FilesTest = PlatformTest;

TEST_F(FilesTest, NoPathLeavesItsFolder) {
  for (const std::string path : {"../x", "a/../../x", "/tmp/x", "..", ""}) {
    EXPECT_FALSE(platform.files.locate(Folder::temporary, path)) << path;
    EXPECT_FALSE(platform.files.write(Folder::documents, path, "x")) << path;
  }
  EXPECT_FALSE(platform.files.write(Folder::resources, "x", "x"));

  const std::filesystem::path file = *platform.files.locate(Folder::temporary, "x");
  EXPECT_EQ(status(file.parent_path()).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(FilesTest, AWriteThatFailsHalfWayLeavesTheOldFile) {
  ASSERT_TRUE(platform.files.write(Folder::documents, "save", "old"));

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit tiny{2, before.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool written = platform.files.write(Folder::documents, "save", "newer");
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_FALSE(written);
  EXPECT_EQ(platform.files.read(Folder::documents, "save"), "old");
  EXPECT_EQ(journaled(Journal::Type::save).size(), 1U);
}

TEST(Json, AnyBytesAreAtWorstNoValue) {
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  for (const std::string& text : {deep, std::string("\xff\0\1", 3), std::string("1e999"), {}}) {
    EXPECT_FALSE(parseJson(text));
  }
  EXPECT_EQ(parseJson(R"({"a": [[1]]})")->at("a")[0][0], 1);
}

TEST_F(FilesTest, XmlIsReadInOrderAndDamageIsReported) {
  platform.files.write(Folder::documents, "good.xml", R"(<t><s name="a">x &amp; ä</s><s/></t>)");
  platform.files.write(Folder::documents, "bad.xml", "<t><s></t>");
  const Files resources({.resources = platform.device.profile().folders.documents},
                        platform.journal);

  const auto good = readXml(resources, "good.xml");
  ASSERT_TRUE(good);
  ASSERT_EQ(good->children.size(), 2U);
  EXPECT_EQ(good->children[0].attributes.at("name"), "a");
  EXPECT_EQ(good->children[0].text, "x & ä");

  EXPECT_FALSE(readXml(resources, "bad.xml"));
  EXPECT_FALSE(readXml(resources, "none.xml"));
  EXPECT_EQ(journaled(Journal::Type::missing), (std::vector<std::string>{"bad.xml", "none.xml"}));
}

}  // namespace
}  // namespace jumblix
