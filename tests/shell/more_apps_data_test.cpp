/*
 * Checks how the catalogue of other apps is read, filtered and shown. readCatalogue takes the JSON
 * for one store and drops unusable values, and buildAppList orders the apps and keeps the
 * preferred editions. AppsData joins a catalogue with the current language and chooses the
 * featured app and the banners. Small catalogues come from catalogueOf, while the last two tests
 * go through the game's own texts and the sample site.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "foundation/services.hpp"
#include "foundation/settings.hpp"
#include "platform/files/json.hpp"
#include "shell/more_apps/apps_data.hpp"
#include "support/foundation_test.hpp"

namespace jumblix::more_apps {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Lists the apps in that order.
Json catalogueOf(const AppNames& names, const std::string& store = "ios") {
  Json data{{"graphicsDir", "https://a.example/"}};
  // A higher index is listed earlier, so the first of three names gets 3 and the last gets 1. The
  // numbers are needed because a JSON object sorts its keys and would lose the order of names.
  auto index = std::ssize(names);
  for (const std::string& name : names) {
    data["apps"][name] = {{"index", index--},
                          {"bannerGraphic", "b.jpg"},
                          {store, {{"appStoreLink", "https://a.example/"}, {"appIcon", "i.png"}}}};
  }
  return data;
}

TEST(AppList, KeepsOneEditionOfEachApp) {
  // The running app's own edition wins over its others. For other apps on ios, b_freemium replaces
  // b and a replaces a_full, but c_full stays because it is the only edition. The _undergr edition
  // replaces the plain one on amazon, while google lists both.
  const struct {
    std::string store;
    std::string own;
    AppNames apps;
    AppNames listed;
  } cases[] = {
      {"ios", "me", {"a_full", "me", "a", "b", "b_freemium"}, {"me", "a", "b_freemium"}},
      {"ios", "me", {"me_freemium", "me", "c_full"}, {"me", "c_full"}},
      {"google", "me_full", {"me", "me_full", "a", "a_undergr"}, {"me_full", "a", "a_undergr"}},
      {"amazon", "me", {"me_undergr", "me", "a", "a_undergr"}, {"me", "a_undergr"}},
      {"amazon", "me_undergr", {"me", "me_undergr"}, {"me_undergr"}},
  };
  for (const auto& [store, own, apps, listed] : cases) {
    EXPECT_EQ(buildAppList(readCatalogue(catalogueOf(apps, store), store), own), listed);
  }
}

TEST(AppList, AnIndexOnlyOrdersAndMustBeANumber) {
  Json data = catalogueOf({"a", "b", "c", "d", "e", "f"});
  // The indexes start as 6 for a down to 1 for f. Here a drops to -3.5 and comes last, and b and c
  // tie at the top and stay in that order. d has a string as index and e a number as link, so both
  // are left out.
  data["apps"]["a"]["index"] = -3.5;
  data["apps"]["b"]["index"] = data["apps"]["c"]["index"] = 1e300;
  data["apps"]["d"]["index"] = "3";
  data["apps"]["e"]["ios"]["appStoreLink"] = 5;
  EXPECT_THAT(buildAppList(readCatalogue(data, "ios"), "me"), ElementsAre("b", "c", "f", "a"));
}

TEST(Catalogue, WhatIsOfAnAbsurdSizeCountsAsAbsent) {
  Json data = catalogueOf({"a"});
  data["apps"]["a"]["titles"] = {{{"lang", "de"}, {"text", std::string(100000, 'W')}}};
  // Only the oversized title is emptied, and the app itself stays listed.
  EXPECT_THAT(readCatalogue(data, "ios").entry("a").titles.at(0).text, IsEmpty());

  // With 1001 apps the whole list is dropped, not cut short: even a, which was accepted above, is
  // gone.
  for (int i = 0; i < 1000; ++i) data["apps"][std::to_string(i)] = data["apps"]["a"]["ios"];
  EXPECT_TRUE(readCatalogue(data, "ios").apps.empty());
}

class AppsDataTest : public FoundationTest {
protected:
  // Joins the name and direct link of the feature, so one string checks both, and returns an empty
  // string when nothing is featured.
  std::string choose(const Json& catalogue) {
    data.takeRemote(catalogue);
    const std::optional<Feature> feature = data.chooseFeaturedApp("here");
    return feature ? feature->appName + feature->directLink : "";
  }

  Language language{services, "de"};
  AppsData data{services, language};
};

TEST_F(AppsDataTest, TheGlobalFeatureComesBeforeThisAppsWishesAndThoseBeforeChance) {
  Json catalogue = catalogueOf({"a", "jumblix", "b", "c"});
  catalogue["directLink_ios"] = "https://link.example";
  // The wishes are tried in order: the app itself, an unlisted name and a number are passed over,
  // which leaves b. The direct link belongs to the global feature, so it is absent from this
  // result.
  catalogue["apps"]["jumblix"]["ios"]["features"] = {"jumblix", "unlisted", 4, "b"};
  for (const char* ignored : {"jumblix", "unlisted"}) {
    catalogue["globalFeature_ios"] = ignored;
    EXPECT_EQ(choose(catalogue), "b");
  }
  catalogue["globalFeature_ios"] = "c";
  EXPECT_EQ(choose(catalogue), "chttps://link.example");
  AppNames banners;
  for (const BannerRecord& banner : data.getBannersData()) banners.push_back(banner.id);
  // The featured app leads the banners, the others follow by index, and the running app has none.
  EXPECT_THAT(banners, ElementsAre("c", "a", "b"));

  // Neither catalogue names a feature. The first gives a just after c was featured, and the
  // second, whose only other app is the a just featured, gives nothing and no banners.
  EXPECT_EQ(choose(catalogueOf({"jumblix", "a", "c"})), "a");
  EXPECT_EQ(choose(catalogueOf({"jumblix", "a"})), "");
  EXPECT_THAT(data.getBannersData(), IsEmpty());
}

TEST_F(AppsDataTest, OnlyTheTitleFallsBackToEnglish) {
  Json catalogue = catalogueOf({"a"});
  // The first German entry counts even though it is empty, so Zwei is not used. The title then
  // falls back to One, while the description stays empty.
  catalogue["apps"]["a"]["titles"] = catalogue["apps"]["a"]["descriptions"] = Json::parse(
      R"([{"lang": "de", "text": ""}, {"lang": "de", "text": "Zwei"}, {"lang": "en_us", "text": "One"}])");
  data.takeRemote(catalogue);
  EXPECT_EQ(data.getAppData("a").title, "One");
  EXPECT_EQ(data.getAppData("a").description, "");

  EXPECT_THAT(data.getAppNames(), testing::Contains("zoomelo")) << "since there is no connection";
  EXPECT_EQ(data.getAppData("zoomelo").button.text, "Mehr");
}

TEST_F(AppsDataTest, EveryLanguageHasEveryText) {
  for (const std::string_view id : Settings::getLanguages()) {
    Language other(services, id);
    ASSERT_EQ(other.getLanguage(), id);
    AppsData apps(services, other);
    // The results are not needed: a text that cannot be found is written to the journal, which is
    // checked once after all languages.
    for (const std::string& name : apps.getAppNames()) apps.getAppData(name);
    for (const char* text :
         {"more apps", "more apps caps", "new app", "watch video", "no internet b"}) {
      other.getString(text, TextGroup::moreApps);
    }
  }
  EXPECT_THAT(journaled(Journal::Type::missing), IsEmpty());
}

TEST_F(AppsDataTest, TheSampleSiteDescribesEachOtherAppInEveryLanguage) {
  const auto site =
      readJson(services.files, Folder::resources, "site/more-apps/data/more_apps_info.txt");
  ASSERT_TRUE(site);
  for (const auto& [name, app] : readCatalogue(*site, "ios").apps) {
    if (name.starts_with("jumblix")) continue;  // Its row asks for a review instead.
    for (const std::string_view id : Settings::getLanguages()) {
      // Searches the whole list, because a description may stand at any place in it, and an empty
      // one does not count.
      EXPECT_TRUE(std::ranges::any_of(
          app.descriptions,
          [&](const Translation& text) { return text.lang == id && !text.text.empty(); }))
          << name << " in " << id;
    }
  }
}

}  // namespace
}  // namespace jumblix::more_apps
