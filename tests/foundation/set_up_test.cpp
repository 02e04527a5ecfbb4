/*
 * Starts the game under different profiles and builds and checks what follows from them: screen
 * measures, names and links, review prompts and the network probe. Fonts, colours and the log are
 * tried beside them. Where a table is used, each row starts a game of its own, because the profile
 * is given by the function that configures the start.
 */
#include <gmock/gmock.h>

#include "foundation/colors.hpp"
#include "foundation/log.hpp"
#include "foundation/review.hpp"
#include "support/foundation_test.hpp"
#include "support/http_server.hpp"

namespace jumblix {
namespace {

TEST(ScreenDims, AWideScreenShowsMoreOnBothSides) {
  // The height of 1080 pixels is fitted to 1536 units, so 1920 pixels become 2730.67 units. That
  // is 682.67 more than the content's 2048, shared as 341.33 on each side. The ratio is 1080 /
  // 1536.
  const TestFoundation game([](RuntimeOptions& options) { options.profile.pixels = {1920, 1080}; });
  const ScreenDims& screen = game.services.screen;
  EXPECT_NEAR(screen.leftEdge, -341.33, 0.01);
  EXPECT_NEAR(screen.rightEdge, 2389.33, 0.01);
  EXPECT_NEAR(screen.screenW, 2730.67, 0.01);
  EXPECT_NEAR(screen.botEdge, 1536, 1e-9);
  EXPECT_EQ(screen.pixelWidth, 1080);
  EXPECT_NEAR(screen.dynamicContentRatio, 0.703125, 1e-9);
}

TEST(Settings, NameAndLinksFollowStoreAndEdition) {
  const struct {
    const char* store;
    BuildConstants build;
    const char* name;
    bool links;
  } cases[] = {
      {"amazon", {}, "jumblix", true},
      {"samsung", {}, "jumblix", false},
      {"amazon", {.edition = Edition::underground, .paidVersion = true}, "jumblix_undergr", true},
      {"google", {.edition = Edition::freetime, .paidVersion = true}, "jumblix_full", true},
      {"amazon", {.edition = Edition::freetime}, "jumblix", false},
      {"apple", {.allowExternalLinks = false}, "jumblix", false},
  };
  for (const auto& c : cases) {
    // The store goes in through the profile and the edition through the build constants, and both
    // decide: an unpaid freetime build on amazon has no links, while samsung loses them with the
    // default build.
    const TestFoundation game([&](RuntimeOptions& o) { o.profile.store = c.store; }, c.build);
    EXPECT_EQ(game.services.settings.appLocalName, c.name);
    EXPECT_EQ(game.services.settings.externalLinksAllowed, c.links) << c.store;
  }
}

TEST(Review, IsAskedOnlyOnARecentIosOutsideTheBeta) {
  const struct {
    const char* platform;
    const char* version;
    bool beta;
    unsigned prompts;
  } cases[] = {{"ios", "10.3.1", false, 1}, {"ios", "13.1.2", false, 1}, {"ios", "10.2", false, 0},
               {"ios", "9.3.5", false, 0},  {"ios", "", false, 0},       {"ios", "13.0", true, 0},
               {"android", "11", false, 0}};
  // Versions have to be compared as numbers, part by part: as text, 9.3.5 would come after 10.3.1
  // and get a prompt. An empty version gets none, and android is refused although 11 is the higher
  // number.
  for (const auto& c : cases) {
    TestFoundation game(
        [&](RuntimeOptions& options) {
          options.profile.platform = c.platform;
          options.profile.version = c.version;
        },
        {.forBeta = c.beta});
    askForReview(game.services);
    EXPECT_EQ(game.journaled(Journal::Type::review).size(), c.prompts) << c.version;
  }
}

TEST(FontSet, GoesBackToQuicksandAfterANativeLanguage) {
  FontSet fonts;
  fonts.setFonts("ja");
  EXPECT_TRUE(fonts.isNative);
  EXPECT_EQ(fonts.bold, "system-bold");
  // The same set is used twice, so the second call has to undo the flag and the font names left by
  // the first.
  fonts.setFonts("in");
  EXPECT_FALSE(fonts.isNative);
  EXPECT_EQ(fonts.medium, "Quicksand-Medium");
}

TEST(Colors, AreHeldInRangeAndRoundedUp) {
  EXPECT_EQ(floorColor, (Color{0.797, 0.753, 0.71}));
  // Values are held to the range before they are used: 300 counts as 255 and -5 as 0, while 51 /
  // 255 gives 0.2.
  EXPECT_EQ(convertColorFrom255(300, -5, 51), (Color{1, 0, 0.2}));
}

TEST(Log, JoinsItsItemsAndStaysOffTheConsole) {
  TestFoundation game;
  testing::internal::CaptureStderr();
  mOut(game.services, {"a", std::optional<int>(), 3.0, true});
  // Two bare literals in braces could also be taken for the pointer pair that builds one string,
  // so this list has to prove that it stays two items.
  mOut(game.services, {"two", "texts"});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The journal may hold other lines from the start of the game, so the two are looked for among
  // them.
  EXPECT_THAT(game.journaled(Journal::Type::log),
              testing::IsSupersetOf({"a, nil, 3, true", "two, texts"}));
}

TEST(NetworkProbe, AnswersOnlyTheLastQuestionThatIsStillOpen) {
  const HttpServer server;
  SKIP_UNLESS_REACHABLE(server);
  TestFoundation game([&](RuntimeOptions& options) {
    options.profile.offline = false;
    options.profile.probe = server.endpoint();
  });
  NetworkProbe& probe = game.services.probe;
  EXPECT_TRUE(probe.testConnection());

  std::string answers;
  const auto ask = [&](const char* name) {
    probe.testIsReachable({game.life, [&, name](bool yes) { answers += yes ? name : "no"; }});
  };
  ask("first");
  // Asking again drops the question before it, so "first" gets no answer, neither yes nor no.
  // Stopping does the same to "third".
  ask("second");
  game.step(2);
  ask("third");
  probe.stopTestIsReachable();
  game.step(2);
  EXPECT_EQ(answers, "second");

  // A default game is offline, which is why the one above had to switch that off before it could
  // reach the server.
  EXPECT_FALSE(TestFoundation().services.probe.testConnection());
}

}  // namespace
}  // namespace jumblix
