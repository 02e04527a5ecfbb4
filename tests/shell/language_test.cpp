#include "shell/language.hpp"

#include <set>

#include "foundation/settings.hpp"
#include "support/foundation_test.hpp"

namespace jumblix {
namespace {

TEST(LanguageOfDeviceTest, FollowsEachPlatformsRules) {
  struct Case {
    const char* locale;
    const char* onAndroid;
    const char* elsewhere;
  };
  for (const Case& c : {Case{"en_US", "en_us", "en_us"},
                        {"en_GB", "en_uk", "en_uk"},
                        {"en_IE", "en_us", "en_uk"},
                        {"es_MX", "es", "es"},
                        {"pt_BR", "pt", "pt"},
                        {"zh_CN", "ch_si", "ch_si"},
                        {"zh_TW", "ch_tr", "ch_tr"},
                        {"zh_HK", "en_us", "ch_tr"},
                        {"nn_NO", "nb", "nb"},
                        {"el_GR", "en_us", "en_us"}}) {
    EXPECT_EQ(languageOfDevice(Locale::fromName(c.locale), true), c.onAndroid) << c.locale;
    EXPECT_EQ(languageOfDevice(Locale::fromName(c.locale), false), c.elsewhere) << c.locale;
  }
  EXPECT_EQ(languageOfDevice(Locale::fromName("id_ID"), false), "in");
  EXPECT_EQ(languageOfDevice({"fr", "fr_FR", "zh-Hant-HK"}, false), "ch_tr");
}

using LanguageTest = FoundationTest;

TEST_F(LanguageTest, EveryLanguageHasEveryTextAndSpellsOutTheGatesNumbers) {
  const XmlElement english = readXml(platform.files, "texts/x_lang_en_us.xml").value();
  for (const std::string_view id : Settings::getLanguages()) {
    Language language(services, id);
    ASSERT_EQ(language.getLanguage(), id);

    std::set<std::string> texts;
    for (const XmlElement& entry : english.children) {
      const std::string text = language.getString(entry.attributes.at("name")).text;
      EXPECT_FALSE(text.empty()) << id << ": " << entry.text;
      EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << id << ": " << text;
      texts.insert(text);
    }
    EXPECT_EQ(texts.size(), english.children.size()) << id;
  }
}

TEST_F(LanguageTest, HintsComeWithTheirTextAndAMissingTextIsReported) {
  Language language(services, "es");
  const TextData found = language.getString("show demo");
  EXPECT_EQ(found.hint("custom1"), "wide");
  EXPECT_EQ(found.sizeOffset("custom1"), 0);
  EXPECT_EQ((TextData{"", {{"sizeOff", "-7.5"}}}.sizeOffset("sizeOff")), -7.5);

  EXPECT_EQ(language.getString("no such text").text, "");
  EXPECT_EQ(journaled(Journal::Type::missing), std::vector<std::string>{"no such text"});
}

}  // namespace
}  // namespace jumblix
