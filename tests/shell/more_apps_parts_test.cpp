// What the game's own settings and pages never ask of these parts.

#include "foundation/settings.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "shell/game_data.hpp"
#include "shell/menus/parent_lock.hpp"
#include "shell/menus/tab_bar.hpp"
#include "shell/more_apps/fling_list.hpp"
#include "shell/more_apps/more_apps.hpp"
#include "shell/navigation.hpp"
#include "support/foundation_test.hpp"

namespace jumblix::more_apps {
namespace {

// C++ builds members in the order of their declaration, and each one here takes references to some
// above it, so the order must stay.
class HomeIconTest : public FoundationTest {
protected:
  Language language{services};
  ParentLock gate{services, language};
  GameData gameData{platform.files, {.charIDs = {7}, .sportIDs = {"running"}}};
  Navigation navigation{services, gameData, {}};
  const Shell shell{services, language, gameData, navigation, gate};
  MoreApps moreApps{services, language, shell};
};

TEST_F(HomeIconTest, TheSettingDecidesWhoHearsOfTheFeaturedApp) {
  const struct {
    ShowMoreApps setting;
    std::optional<int> iconsWhenHeard;
  } cases[] = {{ShowMoreApps::off, {}}, {ShowMoreApps::noIcon, 0}, {ShowMoreApps::on, 1}};

  Group& root = platform.stage.root();
  const int before = root.numChildren();
  services.settings.moreAppsIconScenes.clear();
  for (const auto& [setting, iconsWhenHeard] : cases) {
    services.settings.showMoreApps = setting;
    // Stays empty when the callback never runs, which tells off, where nobody hears, from noIcon,
    // where the record comes with 0 icons.
    std::optional<int> icons;
    // Counts at the moment of the call, so for the setting on the icon must already be a child of
    // the root. That case has to stay last: before is read only once, and an icon left behind
    // would count in a later case.
    const auto onRecord = [&](const IconRecord&) { icons = root.numChildren() - before; };
    moreApps.icon.loadMoreAppsIcon({root, {life, [] { return true; }}}, {life, onRecord});
    EXPECT_EQ(icons, iconsWhenHeard);
  }
}

using FlingListTest = FoundationTest;

TEST_F(FlingListTest, GoesToEitherEndWhateverGlideIsUnderWay) {
  auto& list = platform.stage.root().add<FlingList>(100);
  list.add<Rectangle>(Point{0, 1000}, Size{10, 2000});
  list.startScrolling(1500);
  // The list starts at 100, and 2000 of content brings its bottom to 2100. It has to rise by 2100
  // - 1500 - 25 = 575, so it ends at -475.
  const double end = 100 - (2100 - 1500 - 25);

  list.takeInitPos();
  list.gotoTop();
  wait(200ms);
  EXPECT_GT(list.y, end);
  EXPECT_LT(list.y, 100);
  // The strict bounds above show that a glide to the top is still under way here. Resting at the
  // end 2 s later shows that it did not carry on.
  list.takeInitPos();
  wait(2s);
  EXPECT_EQ(list.y, end);
  list.gotoTop(true);
  EXPECT_EQ(list.y, 100);
}

using TabBarTest = FoundationTest;

TEST_F(TabBarTest, ATapShowsItsTabsContentAnewAndHidesTheOthers) {
  std::string told;
  const auto tab = [&](const std::string& name) {
    return TabParams{.label = {.text = name},
                     .showContent = {life, [&told, name] { told += '+' + name; }},
                     .hideContent = {life, [&told, name] { told += '-' + name; }}};
  };
  TabBar bar(services, platform.stage.root(), 200, {tab("a"), tab("b")});
  EXPECT_EQ(bar.height(), 150);
  bar.selectTab(0);
  wait(1s);
  // The second tap at 2000 hits the tab already chosen, and its callbacks must run again. They run
  // in tab order: choosing b gives -a+b, choosing a gives +a-b.
  for (const double x : {2000, 2000, 50}) {
    told += ' ';
    tap({x, 340});
    wait(1s);
  }
  EXPECT_EQ(told, "+a-b -a+b -a+b +a-b");
}

}  // namespace
}  // namespace jumblix::more_apps
