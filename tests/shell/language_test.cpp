/*
 * Checks how the game picks its language and whether its texts are complete. languageFor turns one
 * locale into a language code or nothing, by rules that differ on Android, and the language of the
 * user is the first usable one among the locales named by environment variables. The fixture tests
 * then open Language with a given code and look up texts, with failed lookups appearing in the
 * journal.
 */
#include "shell/language.hpp"

#include <set>

#include "foundation/settings.hpp"
#include "platform/host/desktop.hpp"
#include "support/foundation_test.hpp"

namespace jumblix {
namespace {

TEST(LanguageForTest, FollowsEachPlatformsRules) {
  struct Case {
    const char* locale;
    const char* onAndroid;
    const char* elsewhere;
  };
  // The word none stands for a locale without a language. Only en_IE and zh_HK differ between the
  // platforms: Irish English becomes American on Android and British elsewhere, and Hong Kong
  // Chinese has a language only elsewhere.
  for (const Case& c : {Case{"en_US", "en_us", "en_us"},
                        {"en_GB", "en_uk", "en_uk"},
                        {"en_IE", "en_us", "en_uk"},
                        {"es_MX", "es", "es"},
                        {"pt_BR", "pt", "pt"},
                        {"zh_CN", "ch_si", "ch_si"},
                        {"zh_TW", "ch_tr", "ch_tr"},
                        {"zh_HK", "none", "ch_tr"},
                        {"nn_NO", "nb", "nb"},
                        {"C", "en_us", "en_us"},
                        {"el_GR", "none", "none"}}) {
    const Locale locale = Locale::fromName(c.locale);
    EXPECT_EQ(languageFor(locale, true).value_or("none"), c.onAndroid) << c.locale;
    EXPECT_EQ(languageFor(locale, false).value_or("none"), c.elsewhere) << c.locale;
  }
  EXPECT_EQ(languageFor(Locale::fromName("id_ID"), false), "in");
  // The third field decides, although the first two say French.
  EXPECT_EQ(languageFor({"fr", "fr_FR", "zh-Hant-HK"}, false), "ch_tr");
}

TEST(LanguageOfTheUser, IsTheFirstOfTheirLocalesThatTheGameSpeaks) {
  // LANGUAGE may hold several locales separated by colons, and empty or unsupported entries are
  // skipped: el_GR:pt_BR gives pt. An empty variable counts as unset, so LANG is read after an
  // empty LANGUAGE. If the variable that is read yields no language, the result is en_us.
  const struct {
    std::vector<std::pair<const char*, const char*>> variables;
    const char* language;
  } cases[] = {
      {{}, "en_us"},
      {{{"LANGUAGE", "fr_FR:fr"}, {"LANG", "C"}}, "fr"},
      {{{"LANGUAGE", "fr"}, {"LC_ALL", "C"}}, "fr"},
      {{{"LANGUAGE", ""}, {"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, "it"},
      {{{"LANGUAGE", "el_GR:pt_BR"}}, "pt"},
      {{{"LANGUAGE", ":ja"}, {"LANG", "de_DE"}}, "ja"},
      {{{"LANGUAGE", "zh_TW:zh"}}, "ch_tr"},
      {{{"LANGUAGE", "en_GB:fr"}}, "en_uk"},
      {{{"LANGUAGE", "en_US:fr"}}, "en_us"},
      // "C" is the game as it is written, and GLib reads no further than the first variable set.
      {{{"LANGUAGE", "C:fr"}}, "en_us"},
      {{{"LANGUAGE", "el"}, {"LANG", "de_DE"}}, "en_us"},
  };
  for (const auto& [variables, language] : cases) {
    // Behaves like getenv, returning null for an unset variable, so the cases can tell unset from
    // empty without touching the real environment.
    const auto environment = [&](const char* variable) -> const char* {
      for (const auto& [name, value] : variables) {
        if (std::string_view(name) == variable) return value;
      }
      return nullptr;
    };
    const TestFoundation game(
        [&](RuntimeOptions& options) { setLocales(options.profile, languageNames(environment)); });
    EXPECT_EQ(Language(game.services).getLanguage(), language) << testing::PrintToString(variables);
  }
}

using LanguageTest = FoundationTest;

TEST_F(LanguageTest, EveryLanguageHasEveryTextAndSpellsOutTheGatesNumbers) {
  const XmlElement english = readXml(platform.files, "texts/x_lang_en_us.xml").value();
  for (const std::string_view id : Settings::getLanguages()) {
    Language language(services, id);
    // If the language fell back to another one, the checks below would pass without testing this
    // one.
    ASSERT_EQ(language.getLanguage(), id);

    std::set<std::string> texts;
    for (const XmlElement& entry : english.children) {
      const std::string text = language.getString(entry.attributes.at("name")).text;
      EXPECT_FALSE(text.empty()) << id << ": " << entry.text;
      EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << id << ": " << text;
      texts.insert(text);
    }
    // Equal texts merge in the set, so a smaller size means that two entries read the same, for
    // example two number words.
    EXPECT_EQ(texts.size(), english.children.size()) << id;
  }
}

TEST_F(LanguageTest, HintsComeWithTheirTextAndAMissingTextIsReported) {
  Language language(services, "es");
  const TextData found = language.getString("show demo");
  EXPECT_EQ(found.hint("custom1"), "wide");
  // A hint that is not a number gives an offset of 0, while the text -7.5 below is parsed as a
  // number.
  EXPECT_EQ(found.sizeOffset("custom1"), 0);
  EXPECT_EQ((TextData{"", {{"sizeOff", "-7.5"}}}.sizeOffset("sizeOff")), -7.5);

  EXPECT_EQ(language.getString("no such text").text, "");
  // The list holds only the failed lookup, so finding the first text reported nothing.
  EXPECT_EQ(journaled(Journal::Type::missing), std::vector<std::string>{"no such text"});
}

}  // namespace
}  // namespace jumblix
