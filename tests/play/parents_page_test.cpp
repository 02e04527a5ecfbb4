/*
 * Opens the parents page through its gate and checks what appears for a good page, for styles that
 * blow up, for different stores and without a connection. The pages come from the loopback server
 * of the fixture, and tests that need it are skipped where it can't be reached. Results are read
 * from the texts on the screen, from a captured picture and from the addresses journaled for web
 * views.
 */
#include <sstream>

#include <fmt/format.h>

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
  SKIP_UNLESS_REACHABLE(server);
  // The pixel read below is at a fixed place, so the size of the screen is fixed too.
  options.profile.pixels = {1024, 768};
  launchToParentsPage();
  game->wait(2s);
  EXPECT_TRUE(shows("Jumblix for parents"));
  const Bitmap picture = game->capture();
  EXPECT_EQ(picture.at(10, 110), (Pixel{0xD3, 0xE9, 0xEC, 255}));
  EXPECT_GT(std::ranges::count(picture.pixels, Pixel{0xFB, 0xE7, 0xA8, 255}), 2000);

  tapBackIcon();
  // The page must be gone this soon after the tap, before home has been waited for.
  game->wait(300ms);
  EXPECT_FALSE(shows("Jumblix for parents"));
  waitFor(SceneID::home);
}

/// Each variable doubles the one before, so that the last would be 2^to letters long.
std::string doubling(int from, int to) {
  std::string css;
  // From 1 to 2 gives "--v1: var(--v0) var(--v0); --v2: var(--v1) var(--v1); ", which is four
  // times --v0. The caller must have defined the level below `from`.
  for (int level = from; level <= to; ++level) {
    css += fmt::format("--v{}: var(--v{}) var(--v{}); ", level, level - 1, level - 1);
  }
  return css;
}

std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int time = 0; time < times; ++time) all += text;
  return all;
}

TEST_F(ParentsPage, AStyleThatWouldTakeGigabytesGivesTheNoticeOrIsLeftOut) {
  SKIP_UNLESS_REACHABLE(server);
  const std::string path = "/jumblix-for-parents-ios";
  std::ostringstream file;
  file << std::ifstream(site + path).rdbuf();
  const std::string page = file.str();
  // Works on a copy, so a case never contains the style of another. Replacing no letters inserts
  // the style just before the end of the head, and a page without that tag would make replace
  // throw.
  const auto withStyle = [&](const std::string& css) {
    return std::string(page).replace(page.find("</head>"), 0, "<style>" + css + "</style>");
  };
  // About 120,000 letters: here it is the depth of the nesting that costs, not the length.
  const std::string notNested = repeated(":not(", 20000) + "p" + repeated(")", 20000);
  struct Case {
    std::string html;
    std::string sheet;
    const char* shown;
  };
  // With 28 levels the text would be 2^28, about 268 million, times as long as --v0, and with 40
  // about a million million times.
  const Case cases[] = {
      {withStyle("body { --v0: x; " + doubling(1, 28) + "color: var(--v28) }"), "",
       "Page not available"},
      {withStyle("body { --v0: x; " + doubling(1, 40) + "color: var(--v40) }"), "",
       "Page not available"},
      {withStyle(notNested + " { color: red }"), "", "Page not available"},
      // Half in the page and half in its sheet, which comes later and is left out.
      {withStyle("body { --v0: x; " + doubling(1, 1) + "}"),
       "body { " + doubling(2, 40) + "color: var(--v40) }", "Jumblix for parents"},
      // Each element would double what its parent has, but litehtml does it within the limits.
      {withStyle("section, p { --v: var(--v) var(--v) } body { --v: x }"), "",
       "Jumblix for parents"},
  };
  for (const auto& [html, sheet, shown] : cases) {
    // The style starts where the head used to end, so the trace shows the first 80 letters of what
    // sets this case apart.
    SCOPED_TRACE(html.substr(page.find("</head>"), 80));
    server.serve(path, {.body = html});
    server.serve("/parents.css", {.body = sheet});
    launchToParentsPage();
    game->wait(2s);
    EXPECT_TRUE(this->shows(shown));
  }
}

TEST_F(ParentsPage, EachStoreHasItsOwnAddress) {
  SKIP_UNLESS_REACHABLE(server);
  const std::array<const char*, 3> cases[] = {
      {"ios", "apple", "ios"}, {"android", "google", "gp"}, {"android", "amazon", "amazon"}};
  for (const auto& [platform, store, suffix] : cases) {
    runOn(platform, store);
    launchToParentsPage();
    game->wait(2s);
    // Exactly one address for each launch: a second request would fail here too.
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
  SKIP_UNLESS_REACHABLE(server);
  launchToParentsPage();
  goHome();
  // A request that outlived the scene would be made in this time, which is what the other tests
  // give the page to load.
  game->wait(2s);
  EXPECT_THAT(pagesAskedFor(), IsEmpty());
}

}  // namespace
}  // namespace jumblix
