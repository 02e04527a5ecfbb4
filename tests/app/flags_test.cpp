/*
 * Gives command lines to parseFlags and looks at which of its two results comes back: Flags, which
 * are applied to a DeviceProfile, or an EarlyExit with a text and an exit code. std::get throws on
 * the other kind, so a line wrongly taken or refused fails its test with no check of its own. The
 * last test asks lackOfSaves about real paths in a temporary folder.
 */
#include "app/flags.hpp"

#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/files.hpp"

namespace jumblix {
namespace {

using Arguments = std::vector<const char*>;

TEST(Flags, ChangeTheProfile) {
  const Arguments arguments{"--size", "1920x1080", "--probe",  "127.0.0.1:8080",
                            "--data", "saves",     "--locale", "zh_TW"};
  // Starts with a fallback so that the empty list below shows that --locale has cleared it.
  DeviceProfile profile{.fallbackLocales = {Locale::fromName("fr_FR")}};
  std::get<Flags>(parseFlags(Program::player, arguments)).applyTo(profile);
  EXPECT_EQ(profile.pixels.height, 1080);
  EXPECT_EQ(profile.probe->port, 8080);
  EXPECT_EQ(profile.folders.documents, "saves");
  EXPECT_EQ(profile.locale.interfaceLanguage, "zh-hant-tw");
  EXPECT_TRUE(profile.fallbackLocales.empty());
  EXPECT_EQ(profile.store, "none");
}

TEST(Flags, ABadOneGivesOneLineAndCodeTwo) {
  for (const Arguments& arguments : std::vector<Arguments>{{"--size"},
                                                           {"--size", "0x0"},
                                                           {"--size", "800x600x"},
                                                           {"--probe", "host"},
                                                           {"--server", "file:///"},
                                                           {"--seed", "1"},
                                                           {"kitchen"}}) {
    const auto exit = std::get<EarlyExit>(parseFlags(Program::game, arguments));
    EXPECT_EQ(exit.code, 2) << arguments[0];
    // Not even a closing newline may be in the text.
    EXPECT_EQ(exit.text.find('\n'), std::string::npos);
  }
}

TEST(Flags, HelpListsWhatAPlayerNeedsBeforeWhatIsForTesting) {
  const auto help = std::get<EarlyExit>(parseFlags(Program::game, Arguments{"--help"}));
  EXPECT_EQ(help.code, 0);
  const std::size_t testing = help.text.find("\nFor testing:\n");
  ASSERT_NE(testing, std::string::npos);
  for (const char* flag : {"--fullscreen", "--size", "--locale", "--data", "--version"}) {
    // A flag that is not listed fails here too, as npos is greater than any position.
    EXPECT_LT(help.text.find(flag), testing) << flag;
  }
  for (const char* flag : {"--platform", "--store", "--server", "--probe"}) {
    EXPECT_NE(help.text.find(flag, testing), std::string::npos) << flag;
  }
  EXPECT_EQ(help.text.find("--seed"), std::string::npos);
}

TEST(Flags, VersionIsThatOfTheProject) {
  const auto version = std::get<EarlyExit>(parseFlags(Program::game, Arguments{"--version"}));
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.text, std::string("jumblix ") + PROJECT_VERSION);
}

TEST(Flags, AFolderThatCannotBeWrittenIsSaidOnceAndTheGamePlaysOn) {
  const TemporaryFolder own;
  ASSERT_FALSE(own.path().empty());
  const std::string folder = own.path() + "/saves";
  // The temporary stream closes at the end of this statement. A path below a plain file cannot be
  // made, whatever rights the user has.
  std::ofstream(folder) << "a file where the folder would be";
  EXPECT_EQ(lackOfSaves(Program::game, folder + "/jumblix"),
            "jumblix: cannot write in " + folder + "/jumblix, so nothing will be saved");
  // The file has to go first, as no folder can be made under a name that is taken.
  std::filesystem::remove(folder);
  std::filesystem::create_directory(folder);
  EXPECT_EQ(lackOfSaves(Program::game, folder), std::nullopt);
  EXPECT_EQ(lackOfSaves(Program::game, ""), std::nullopt);
}

}  // namespace
}  // namespace jumblix
