#include "platform/render/bitmap.hpp"
#include "play/online_test.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ParentsPage : public OnlineTest {
protected:
  static constexpr const char* waiting = "This page needs an internet connection.";

  std::vector<std::string> pagesAskedFor() const { return game->journaled(Journal::Type::webView); }
};

TEST_F(ParentsPage, IsDrawnWithItsStyleAndPicturesAndGoesBeforeTheSceneFades) {
  options.profile.pixels = {1024, 768};
  launchToParentsPage();
  game->wait(2s);
  EXPECT_TRUE(shows("Jumblix for parents"));
  const Bitmap picture = game->capture();
  EXPECT_EQ(picture.at(10, 110), (Pixel{0xD3, 0xE9, 0xEC, 255}));
  EXPECT_GT(std::ranges::count(picture.pixels, Pixel{0xFB, 0xE7, 0xA8, 255}), 2000);

  tapBackIcon();
  game->wait(300ms);
  EXPECT_FALSE(shows("Jumblix for parents"));
  waitFor(SceneID::home);
}

TEST_F(ParentsPage, EachStoreHasItsOwnAddress) {
  const std::array<const char*, 3> cases[] = {
      {"ios", "apple", "ios"}, {"android", "google", "gp"}, {"android", "amazon", "amazon"}};
  for (const auto& [platform, store, suffix] : cases) {
    runOn(platform, store);
    launchToParentsPage();
    game->wait(2s);
    EXPECT_THAT(pagesAskedFor(), ElementsAre(server.address("/jumblix-for-parents-") + suffix));
    EXPECT_TRUE(shows("Jumblix for parents"));
  }
}

TEST_F(ParentsPage, OfflineItWaitsAndThenSaysSo) {
  options.profile.offline = true;
  launchToParentsPage();
  EXPECT_TRUE(shows(waiting));
  game->wait(2s);
  EXPECT_FALSE(shows(waiting));
  EXPECT_TRUE(shows("There is no internet connection. Please try again later."));
  EXPECT_THAT(pagesAskedFor(), IsEmpty());
}

TEST_F(ParentsPage, LeftDuringTheWaitItAsksForNothing) {
  launchToParentsPage();
  goHome();
  game->wait(2s);
  EXPECT_THAT(pagesAskedFor(), IsEmpty());
}

}  // namespace
}  // namespace jumblix
