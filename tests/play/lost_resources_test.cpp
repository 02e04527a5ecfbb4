// An install that has lost files since it was stamped plays on, and says what it lacks.

#include <filesystem>

#include <fmt/format.h>

#include "play/game_test.hpp"

namespace jumblix {
namespace {

namespace fs = std::filesystem;

class LostResources : public GameTest {
protected:
  static constexpr const char* picture = "navigation/myImages/navHome/play_button.png";
  static constexpr const char* font = "fonts/Quicksand-Bold.ttf";

  LostResources() {
    linkAllBut(options.profile.folders.resources, resources.path());
    options.profile.folders.resources = resources.path();
    expectedProblems = {picture, "font of Quicksand"};
  }

  /// The game's resources as links, but for the lost files: only the folders on their way are
  /// copies, so that taking them away costs little and touches nothing.
  static void linkAllBut(const fs::path& from, const fs::path& to, const fs::path& inside = {}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
      const fs::path path = inside / entry.path().filename();
      const auto onTheWay = [&](const char* lost) {
        return fs::path(lost).string().starts_with(path.string() + '/');
      };
      if (std::ranges::any_of(std::array{picture, font}, onTheWay)) {
        fs::create_directory(to / path);
        linkAllBut(entry.path(), to, path);
      } else if (path != picture && path != font) {
        fs::create_symlink(entry.path(), to / path);
      }
    }
  }

  void visitSettings() {
    tap("settings.png");  // Its texts are bold.
    waitFor(SceneID::settings);
    tapBackIcon();
    waitFor(SceneID::home);
  }

  TemporaryFolder resources;
};

TEST_F(LostResources, EachIsNamedOnceAndTheGamePlaysOn) {
  testing::internal::CaptureStderr();
  launchToHome();
  visitSettings();
  visitSettings();
  EXPECT_FALSE(game->find("play_button.png"));
  game->tap({1024, 768});  // The button is there, though not seen.
  waitFor(SceneID::sceneSelect);
  EXPECT_GT(std::ranges::count(game->journaled(Journal::Type::missing), picture), 1);
  quit();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            fmt::format("jumblix: the resources lack a usable {}\n"
                        "jumblix: the resources lack a usable font of Quicksand at weight 700\n",
                        picture));
}

}  // namespace
}  // namespace jumblix
