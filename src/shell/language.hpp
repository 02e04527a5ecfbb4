#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/xml.hpp"

namespace jumblix {

struct Locale;
struct Services;

/// A text, and the layout hints that its translator put beside it.
struct TextData {
  std::string text;
  std::map<std::string, std::string, std::less<>> attributes;

  /// Empty when there is no such hint.
  std::string_view hint(std::string_view name) const;
  /// What "custom1" or "sizeOff" adds to a font size: 0 when it is missing or no number.
  double sizeOffset(std::string_view name) const;
};

/// Each has one file for every language.
enum class TextGroup { game, moreApps };

/// Which of the game's languages suits a locale of the device; nothing when none does.
std::optional<std::string> languageFor(const Locale& locale, bool android);

/// The language of this run, and its texts.
class Language {
public:
  /// Chooses the language and its fonts. Without a valid id, the device decides: the first of its
  /// locales that the game is translated into, else American English.
  explicit Language(const Services& services, std::string_view id = {});

  const std::string& getLanguage() const { return id_; }
  /// "en" and "ch" for their two variants each, else the id.
  std::string_view getLanguageGroup() const;

  /// An id that the file lacks gives an empty text and a `missing` event.
  TextData getString(std::string_view id, TextGroup group = TextGroup::game);
  /// A group is read when it is first asked for, and kept until it is unloaded.
  void loadStringsOfGroup(TextGroup group);
  void unloadStringsOfGroup(TextGroup group) { strings_.erase(group); }

private:
  std::string languageOfDevice() const;
  std::string pathOf(TextGroup group, std::string_view id) const;
  bool isTranslatedInto(std::string_view id) const;

  const Services& services_;
  std::string id_;
  std::map<TextGroup, std::vector<XmlElement>> strings_;
};

}  // namespace jumblix
