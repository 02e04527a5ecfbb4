#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/sound/curve.hpp"

// What the three kinds of sound source have in common: lines of the form
// `command word word name=value`, with comments after a `#` that starts a word.
namespace jumblix::content::sound {

std::vector<std::string> split(std::string_view text, char separator);

/// Throws std::invalid_argument unless the whole text is a number.
double parseNumber(std::string_view text);

/// The row of a table whose `name` is the one given. Throws std::invalid_argument without one.
template <class Table>
const auto& rowNamed(const Table& table, std::string_view name, std::string_view what) {
  for (const auto& row : table) {
    if (row.name == name) return row;
  }
  throw std::invalid_argument("there is no " + std::string(what) + " \"" + std::string(name) + '"');
}

/// One line of a source. Reading an option uses it up, so that a misspelt one is left over and
/// reported. An option without a fallback is required. Faults are thrown as std::invalid_argument.
class Line {
public:
  explicit Line(std::string_view text);

  const std::string& command() const { return command_; }
  const std::vector<std::string>& words() const { return words_; }
  /// The only word after the command.
  const std::string& subject() const;

  bool has(const std::string& name) const { return options_.contains(name); }
  std::string text(const std::string& name);
  double number(const std::string& name, std::optional<double> fallback = {});
  /// A number above 0: a length, a frequency, a rate.
  double amount(const std::string& name, std::optional<double> fallback = {});
  Curve curve(const std::string& name, double fallback);
  /// A curve that stays above 0.
  Curve glide(const std::string& name, std::optional<double> fallback = {});
  /// Values with commas between them; none if the option is absent.
  std::vector<std::string> list(const std::string& name);
  std::vector<double> numbers(const std::string& name);

  void rejectLeftovers() const;

private:
  std::string command_;
  std::vector<std::string> words_;
  std::map<std::string, std::string> options_;
};

/// The text of a source, and the name by which faults in it are reported.
struct Script {
  std::string name;
  std::string text;
};

class ScriptReader {
public:
  virtual ~ScriptReader() = default;

  /// Throws std::runtime_error, naming the script and the line, at the first fault.
  void read(const Script& script);

private:
  virtual void readLine(Line& line) = 0;
  /// Checks what can be checked only when every line has been read.
  virtual void finish() {}
};

}  // namespace jumblix::content::sound
