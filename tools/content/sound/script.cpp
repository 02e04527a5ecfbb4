/*
 * Splits sources into lines, and lines into a command, plain words and options. ScriptReader::read
 * drives the work: it makes a Line of each line of text, hands it to the derived reader's
 * readLine, then refuses options that were not used. Faults travel as std::invalid_argument up to
 * read, which adds where they happened.
 */
#include "content/sound/script.hpp"

#include <charconv>
#include <cmath>
#include <utility>

namespace jumblix::content::sound {

std::vector<std::string> split(std::string_view text, char separator) {
  // There is always at least one piece, even for an empty text, and neighbouring separators give
  // empty pieces.
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

double parseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit, so "5x" is caught by `stop`. It
  // also accepts "inf" and "nan", which the last test refuses.
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    throw std::invalid_argument('"' + std::string(text) + "\" is not a number");
  }
  return value;
}

Line::Line(std::string_view text) {
  for (std::string& word : split(text, ' ')) {
    if (word.empty()) continue;
    // Only a `#` at the start of a word begins a comment, so a note such as "F#5" stays whole.
    if (word.front() == '#') break;
    const std::size_t equals = word.find('=');
    // The first word is the command even if it contains `=`. In later words only the first `=`
    // separates, so a value may contain more of them.
    if (command_.empty()) {
      command_ = std::move(word);
    } else if (equals == std::string::npos) {
      words_.push_back(std::move(word));
    } else if (!options_.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
      throw std::invalid_argument(word.substr(0, equals) + " is given twice");
    }
  }
}

const std::string& Line::subject() const {
  if (words_.size() != 1) throw std::invalid_argument(command_ + " takes one name");
  return words_.front();
}

std::string Line::text(const std::string& name) {
  // Taking the option out of the map is what marks it as used; asking for its text again would
  // throw.
  auto option = options_.extract(name);
  if (!option) throw std::invalid_argument(command_ + " needs " + name + "=");
  return std::move(option.mapped());
}

double Line::number(const std::string& name, std::optional<double> fallback) {
  return fallback && !has(name) ? *fallback : parseNumber(text(name));
}

double Line::amount(const std::string& name, std::optional<double> fallback) {
  // The fallback is checked as well, so it too must be above 0.
  const double value = number(name, fallback);
  if (value <= 0) throw std::invalid_argument(name + " must be above 0");
  return value;
}

Curve Line::curve(const std::string& name, double fallback) {
  return has(name) ? Curve::parse(text(name)) : Curve(fallback);
}

Curve Line::glide(const std::string& name, std::optional<double> fallback) {
  Curve values = fallback ? curve(name, *fallback) : Curve::parse(text(name));
  if (values.lowest() <= 0) throw std::invalid_argument(name + " must stay above 0");
  return values;
}

std::vector<std::string> Line::list(const std::string& name) {
  return has(name) ? split(text(name), ',') : std::vector<std::string>();
}

std::vector<double> Line::numbers(const std::string& name) {
  std::vector<double> values;
  for (const std::string& item : list(name)) values.push_back(parseNumber(item));
  return values;
}

void Line::rejectLeftovers() const {
  if (!options_.empty()) {
    throw std::invalid_argument(command_ + " has no option " + options_.begin()->first);
  }
}

void ScriptReader::read(const Script& script) {
  std::string place;
  try {
    int number = 0;
    for (const std::string& text : split(script.text, '\n')) {
      place = ':' + std::to_string(++number);
      Line line(text);
      if (line.command().empty()) continue;
      readLine(line);
      // This has to come after readLine, which removes the options it knows.
      line.rejectLeftovers();
    }
    // A fault found by finish belongs to no single line, so it is reported with the script's name
    // alone.
    place.clear();
    finish();
  } catch (const std::invalid_argument& fault) {
    throw std::runtime_error(script.name + place + ": " + fault.what());
  }
}

}  // namespace jumblix::content::sound
