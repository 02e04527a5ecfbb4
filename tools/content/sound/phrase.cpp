/*
 * Reads the words of a phrase into syllables, which follow one another in time, and noises, which
 * sound over them. parsePhrase sends a word with a leading `+` to partNamed and any other to
 * parseSyllable.
 */
#include "content/sound/phrase.hpp"

namespace jumblix::content::sound {
namespace {

/// Removes what follows `mark`, and the mark, from the end of `word`, and returns it.
std::optional<std::string_view> takeAfter(std::string_view& word, char mark) {
  const std::size_t place = word.find(mark);
  if (place == std::string_view::npos) return {};
  const std::string_view taken = word.substr(place + 1);
  word = word.substr(0, place);
  return taken;
}

Syllable parseSyllable(const std::string& text) {
  std::string_view word = text;
  Syllable syllable;
  // The parts are cut off from the end, so the order matters: `a:300/0>7*1>.3` loses "1>.3", then
  // "0>7", then "300", which leaves "a" and 0.3 seconds.
  if (const auto strength = takeAfter(word, '*')) syllable.strength = Curve::parse(*strength);
  if (const auto pitch = takeAfter(word, '/')) syllable.pitch = Curve::parse(*pitch);
  // A missing length becomes 0 and is refused by the check that follows.
  syllable.seconds = parseNumber(takeAfter(word, ':').value_or("0")) / 1000;
  if (syllable.seconds <= 0) throw std::invalid_argument(text + " needs a length");

  const auto marked = [word](char mark) { return word.find(mark) != std::string_view::npos; };
  syllable.quavers = marked('~');
  syllable.strains = marked('!');
  syllable.sighs = marked('\'');
  syllable.struck = marked('^');
  syllable.phone = &phoneNamed(word.substr(0, word.find_first_of("~!'^")));
  return syllable;
}

}  // namespace

double Phrase::seconds() const {
  double sum = 0;
  for (const Syllable& syllable : syllables) sum += syllable.seconds;
  return sum;
}

Phrase parsePhrase(const std::vector<std::string>& words, const Parts& parts) {
  Phrase phrase;
  for (const std::string& word : words) {
    if (word.starts_with('+')) {
      // A noise starts where the syllables read so far end, and takes up no time itself.
      phrase.noises.push_back({phrase.seconds(), partNamed(parts, word.substr(1))});
    } else {
      phrase.syllables.push_back(parseSyllable(word));
    }
  }
  if (phrase.syllables.empty()) throw std::invalid_argument("a phrase needs a phone or a pause");
  return phrase;
}

}  // namespace jumblix::content::sound
