// The menus in the hands of a very small child, with a server that may have lost its mind.

#include <sstream>

#include <fmt/core.h>

#include "platform/render/bitmap.hpp"
#include "play/online_test.hpp"
#include "play/shaken_test.hpp"

namespace jumblix {
namespace {

// Both bases have to share one GameTest, so that the device chosen here and the shaking act on the
// same game and options. Hence the virtual inheritance.
class ShakenOnlineTest : public ShakenTest, public OnlineTest {
protected:
  // Must come before the launch, which starts the game on the device chosen here.
  void anyDevice() {
    constexpr std::array<std::array<const char*, 2>, 4> stores{
        {{"linux", "none"}, {"ios", "apple"}, {"android", "google"}, {"android", "amazon"}}};
    const auto& [platform, store] = random.pick(stores);
    runOn(platform, store);
    prepare(anyProgress());
  }

  /// Answers how many frames it has played.
  int shakeAndQuit(int frames, SceneID scene) {
    // A failure then names the seed with which the run can be repeated.
    SCOPED_TRACE(fmt::format("with the game's seed {}", options.seed));
    const int played = shake(frames, scene);
    if (random.oneIn(3)) game->capture();
    // About one time in three the game is quit from wherever the shaking has left it.
    if (!random.oneIn(3)) expectWayHome();
    quit();
    return played;
  }
};

class ShakenMenuTest : public ShakenOnlineTest, public testing::WithParamInterface<SceneID> {
protected:
  void goThere() {
    if (GetParam() == SceneID::parents) return launchToParentsPage();
    if (GetParam() == SceneID::moreApps) return launchToList();
    launchToHome();
    tap(GetParam() == SceneID::settings ? "settings.png" : "play_button.png");
    waitFor(GetParam());
  }
};

TEST_P(ShakenMenuTest, NothingBreaksAndBackLeadsHome) {
  // A budget of frames, from which each visit takes 100 more than it has played. With a length of
  // 1, a visit of 400 frames leaves 1500 - 500 = 1000, and there can be 15 visits at most. A
  // single visit may use up all that is left.
  for (int left = 1500 * length; left > 0 && !HasFailure();) {
    anyDevice();
    options.profile.offline = random.oneIn(3);
    goThere();
    // Room selection is left at once, so each visit counts for more than it has lasted.
    left -= 100 + shakeAndQuit(left, GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(Everywhere, ShakenMenuTest,
                         testing::Values(SceneID::sceneSelect, SceneID::settings, SceneID::parents,
                                         SceneID::moreApps),
                         [](const auto& scene) {
                           const std::string_view name = nameOf(scene.param);
                           // GoogleTest takes just letters, digits and underscores in these names,
                           // so whatever stands before the last "nav" is cut off. A scene without
                           // it in its name would make substr throw.
                           return std::string(name.substr(name.rfind("nav")));
                         });

class ShakenServerTest : public ShakenOnlineTest {
protected:
  // Skipping here, before the body of a test, covers all the tests of this class.
  void SetUp() override { SKIP_UNLESS_REACHABLE(server); }

  /// Of every value in the tree, one in `rarity` becomes something else.
  void mutate(Json& value, int rarity) {
    // The child refers into the tree, so assigning to it changes the catalogue in place. What has
    // been replaced is not searched further. With a rarity of 5, a value on the third level stays
    // as it is with a chance of 4/5 x 4/5 x 4/5, about one half.
    for (const auto& [key, child] : value.items()) {
      if (key.starts_with("appIconText")) continue;  // An unknown string id is rightly `missing`.
      if (random.oneIn(rarity)) {
        child = random.oneIn(2) ? random.pick(oddities) : Json(random.pick(oddTexts_));
      } else if (child.is_structured()) {
        mutate(child, rarity);
      }
    }
  }

  /// With pieces cut out, repeated, or overwritten by `scraps`.
  std::string damaged(std::string bytes, const std::vector<std::string>& scraps) {
    // An erasure can take the last byte, after which there is no position left to draw.
    for (int cuts = random.upTo(12); cuts > 0 && !bytes.empty(); --cuts) {
      const int at = random.between(0, static_cast<int>(bytes.size()) - 1);
      // Ends with the bytes: at 90 of 100 the piece has at most 10. The erasure below therefore
      // uses its real size.
      const std::string piece = bytes.substr(at, random.upTo(200));
      switch (random.upTo(4)) {
        case 1: bytes.erase(at, piece.size()); break;
        // Put in at its own start, the piece then stands there twice in a row.
        case 2: bytes.insert(at, piece); break;
        // One byte makes way for a whole scrap, so the text grows by the rest: "99999999" adds
        // seven bytes.
        default: bytes.replace(at, 1, random.pick(scraps));
      }
    }
    return bytes;
  }

  void serveDamaged(const std::string& path, const std::vector<std::string>& scraps) {
    std::ostringstream bytes;
    bytes << std::ifstream(site + path, std::ios::binary).rdbuf();
    // A file that can't be opened reads as empty, and the test would then damage nothing. The
    // assertion ends just this method, and the test itself goes on.
    ASSERT_FALSE(bytes.str().empty()) << path;
    // Read from the folder each time, so damage never adds up over the runs. Half of the time the
    // file is served whole, so that bad files also meet good ones.
    server.serve(path, {.body = random.oneIn(2) ? damaged(bytes.str(), scraps) : bytes.str()});
  }

  // The zero byte needs its length given, since a literal would end before it.
  const std::vector<std::string> oddBytes{std::string(1, '\0'), "\xFF", "\x7F", "\x01"};

private:
  // Odd but valid UTF-8, because dump throws on anything else and the catalogue is published
  // through it. The last address ends like a video but leads to a style sheet. The server and the
  // address of the video belong to a base, so they are ready when this list is made.
  const std::vector<std::string> oddTexts_{"jumblix",
                                           "mossimoo",
                                           "yes",
                                           "../x",
                                           "http://",
                                           "\u202E\u0301\U0001F600%s{}<b>",
                                           std::string("a\0b", 3),
                                           std::string(2000, 'W'),
                                           std::string(2000, '\n'),
                                           videoAddress,
                                           server.address("/parents.css?.mp4")};
};

TEST_F(ShakenServerTest, TheCatalogueAtWorstGivesWayToTheBuiltInOne) {
  expectedProblems = {"_icon.png", "_banner.jpg"};
  const Json good = catalogue;
  int accepted = 0;
  for (int run = 0; run < 8 * length && !HasFailure(); ++run) {
    anyDevice();
    // Starts from the good catalogue again, or the changes of all runs would pile up.
    catalogue = good;
    // From one value in five, which leaves little whole, to one in sixty.
    mutate(catalogue, random.between(5, 60));
    // The server holds a text made from the catalogue, so a change reaches the game only through
    // this.
    publish();
    serveDamaged("/more-apps/images/mossimoo_1.jpg", oddBytes);
    serveDamaged("/more-apps/images/toybox_1.png", oddBytes);
    serveDamaged("/more-apps/videos/splishkin.mp4", oddBytes);
    launchToHome();
    game->wait(1s);
    if (!shows("moreAppsIcon")) continue;  // The featured app's picture was none.
    openList();
    // The game has taken the changed catalogue if the one it has saved is equal to it.
    accepted += savedFile("serverData.json") == catalogue ? 1 : 0;
    shakeAndQuit(300, SceneID::moreApps);
  }
  // Without this the test would also pass if each changed catalogue had been turned down and the
  // list never shown one.
  EXPECT_GT(accepted, 0) << "no mutation has reached the list";
}

TEST_F(ShakenServerTest, TheParentsPageAtWorstGivesANotice) {
  const std::vector<std::string> tags{"<table><tr><td rowspan=99999 colspan=0>",
                                      "</table>",
                                      "<td width=0%>",
                                      "<li>",
                                      "<ol start=2147483647 type=i><li>",
                                      "<img width=2147483647 height=0 src=/images/sports.png>",
                                      "<a href=/parents.css>",
                                      "<font size=-9>",
                                      "<p style='display:table-cell'>",
                                      "<base href=//>",
                                      "&#0;&#x110000;",
                                      "\xF0\xFF",
                                      "<!--"};
  // Several start with a closing brace, to end the rule in which they land and open something new
  // behind it.
  const std::vector<std::string> rules{"99999999",
                                       "-",
                                       "0",
                                       "%",
                                       "{",
                                       "}",
                                       ";float:right;",
                                       ";position:fixed;overflow:hidden;",
                                       ";font-size:0;",
                                       ";font-size:3999px;",
                                       ";display:table;",
                                       ";display:inline;",
                                       ";background:url(/images/sports.png) 0 0/0 1px;",
                                       "}@import 'parents.css';",
                                       "}@media (",
                                       "}*:nth-child(0n+0){",
                                       "}*:before{content:'\\d800' attr(;"};
  for (int run = 0; run < 8 * length && !HasFailure(); ++run) {
    // Keeps the fixture's own device, whereas anyDevice could pick one that asks for another page
    // than the damaged one.
    prepare(anyProgress());
    serveDamaged("/jumblix-for-parents-ios", tags);
    serveDamaged("/parents.css", rules);
    serveDamaged("/images/kitchen.png", oddBytes);
    launchToParentsPage();
    game->wait(2s);
    ASSERT_TRUE(shows("jumblix-for-parents-ios"));
    // Draws the page in every run, as the capture in shakeAndQuit is left to chance.
    game->capture();
    shakeAndQuit(100, SceneID::parents);
  }
}

}  // namespace
}  // namespace jumblix
