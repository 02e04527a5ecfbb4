#include "platform/web/page_styles.hpp"

#include <algorithm>
#include <cctype>
#include <set>

namespace jumblix {
namespace {

constexpr double maxBytes = 1 << 20;
/// Held by all elements together, as far as the text can tell: a worst case, which a page of
/// reasonable size stays far below.
constexpr double maxHeldBytes = 32 << 20;
/// What a declaration costs beyond its text; a shorthand becomes a dozen properties.
constexpr double declarationBytes = 256;
constexpr int maxNesting = 32;

bool isNameLetter(char letter) {
  const auto byte = static_cast<unsigned char>(letter);
  return std::isalnum(byte) || letter == '-' || letter == '_' || byte >= 0x80;
}

std::string_view skipSpace(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r\n\f");
  return start == std::string_view::npos ? "" : text.substr(start);
}

std::string_view nameAtStart(std::string_view text) {
  const auto end = std::ranges::find_if_not(text, isNameLetter);
  return text.substr(0, static_cast<std::size_t>(end - text.begin()));
}

/// Brackets of all three kinds, counted both as if quotes meant nothing and as if they meant what
/// they do, since litehtml reads some parts one way and some the other.
int deepestNesting(std::string_view css) {
  int plain = 0;
  int aware = 0;
  int deepest = 0;
  char quote = 0;
  bool escaped = false;
  for (const char letter : css) {
    const int step = (letter == '(' || letter == '[' || letter == '{') -
                     (letter == ')' || letter == ']' || letter == '}');
    plain = std::max(0, plain + step);
    if (escaped) {
      escaped = false;
    } else if (letter == '\\') {
      escaped = true;
    } else if (quote) {
      if (letter == quote) quote = 0;
    } else if (letter == '"' || letter == '\'') {
      quote = letter;
    } else {
      aware = std::max(0, aware + step);
    }
    deepest = std::max({deepest, plain, aware});
  }
  return deepest;
}

/// The custom properties that the text names in var(), as often as it does.
std::vector<std::string> usesIn(std::string_view text) {
  std::vector<std::string> uses;
  for (std::size_t at = text.find("var("); at != std::string_view::npos;
       at = text.find("var(", at + 1)) {
    const std::string_view name = nameAtStart(skipSpace(text.substr(at + 4)));
    if (name.starts_with("--")) uses.emplace_back(name);
  }
  return uses;
}

/// From a value's start to the end of its declaration, read so that it is never shorter than
/// litehtml reads it: semicolons in quotes or brackets do not end it.
std::string_view valueAtStart(std::string_view text) {
  int brackets = 0;
  char quote = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (quote) {
      if (letter == '\\')
        ++at;
      else if (letter == quote)
        quote = 0;
    } else if (letter == '"' || letter == '\'') {
      quote = letter;
    } else if (letter == '(') {
      ++brackets;
    } else if (letter == ')') {
      brackets = std::max(0, brackets - 1);
    } else if (brackets == 0 && (letter == ';' || letter == '{' || letter == '}')) {
      return text.substr(0, at);
    }
  }
  return text;
}

}  // namespace

// litehtml takes each comment out of a sheet by moving all that follows, and looks for the next
// from the start again, so that 200,000 of them would take seconds. Here they go in one pass, and
// none is left for litehtml to find: those it would still see, it is kept from seeing.
std::string withoutComments(std::string_view css) {
  std::string kept;
  kept.reserve(css.size());
  char quote = 0;
  for (std::size_t at = 0; at < css.size();) {
    const char letter = css[at];
    if (quote) {
      // In quotes a star after a slash is escaped, which leaves what the string means.
      if (letter == '*' && kept.ends_with('/')) kept += '\\';
      kept += letter;
      if (letter == '\\' && at + 1 < css.size() && css[at + 1] != '\n') {
        kept += css[++at];
      } else if (letter == quote || letter == '\n') {
        quote = 0;
      }
      ++at;
      continue;
    }
    std::size_t inside = 0;
    if (css.substr(at).starts_with("/*")) {
      inside = at + 2;
    } else if (letter == '*' && kept.ends_with('/')) {
      // As litehtml reads it: a slash before a comment and a star after it open another.
      kept.pop_back();
      inside = at + 1;
    } else {
      if (letter == '"' || letter == '\'') quote = letter;
      kept += letter;
      ++at;
      continue;
    }
    const std::size_t end = css.find("*/", inside);
    at = end == std::string_view::npos ? css.size() : end + 2;
  }
  return kept;
}

void StyleAudit::add(std::string_view original, StyleScope scope) {
  bytesRead_ += static_cast<double>(original.size());
  std::string css = scope == StyleScope::sheet ? withoutComments(original) : std::string(original);
  if (deepestNesting(css) > maxNesting) failed_ = true;

  // Names are told apart without regard to case: taking two for one can only make more of them.
  std::ranges::transform(css, css.begin(),
                         [](unsigned char letter) { return std::tolower(letter); });
  const std::string_view text = css;

  // Wherever litehtml might find a definition, in quotes or not.
  for (std::size_t at = text.find("--"); at != std::string_view::npos;
       at = text.find("--", at + 1)) {
    if (at > 0 && isNameLetter(text[at - 1])) continue;
    const std::string_view name = nameAtStart(text.substr(at));
    const std::string_view rest = skipSpace(text.substr(at + name.size()));
    if (!rest.starts_with(':')) continue;
    const std::string_view value = valueAtStart(rest.substr(1));
    definitions_[std::string(name)].push_back(
        {.bytes = static_cast<double>(value.size()), .uses = usesIn(value)});
  }

  Weight& weight = weights_.at(static_cast<std::size_t>(scope));
  weight.bytes += static_cast<double>(text.size()) +
                  declarationBytes * static_cast<double>(std::ranges::count(text, ':'));
  for (const std::string& use : usesIn(text)) ++weight.uses[use];
}

bool StyleAudit::fits() const {
  if (failed_ || bytesRead_ > maxBytes) return false;
  const auto lengths = fullLengths();
  if (!lengths) return false;

  const auto total = [&](const Weight& weight) {
    double bytes = weight.bytes;
    for (const auto& [name, times] : weight.uses) {
      if (const auto found = lengths->find(name); found != lengths->end()) {
        bytes += times * found->second;
      }
    }
    return bytes;
  };
  const double everyElement = total(weights_.at(static_cast<std::size_t>(StyleScope::sheet)));
  const double ownElements = total(weights_.at(static_cast<std::size_t>(StyleScope::element)));
  return static_cast<double>(std::max<std::size_t>(elements_, 1)) * everyElement + ownElements <=
         maxHeldBytes;
}

// Each property once those that it uses are known, so that a chain of any length takes no stack.
std::optional<std::map<std::string_view, double>> StyleAudit::fullLengths() const {
  std::map<std::string_view, std::set<std::string_view>> needs;
  std::map<std::string_view, std::vector<std::string_view>> neededBy;
  for (const auto& [name, definitions] : definitions_) {
    std::set<std::string_view>& known = needs[name];
    for (const Definition& definition : definitions) {
      for (const std::string& use : definition.uses) {
        if (definitions_.contains(use)) known.insert(use);
      }
    }
    for (const std::string_view use : known) neededBy[use].push_back(name);
  }

  std::map<std::string_view, double> lengths;
  std::vector<std::string_view> ready;
  std::map<std::string_view, std::size_t> waiting;
  for (const auto& [name, uses] : needs) {
    waiting[name] = uses.size();
    if (uses.empty()) ready.push_back(name);
  }
  while (!ready.empty()) {
    const std::string_view name = ready.back();
    ready.pop_back();
    double longest = 0;
    for (const Definition& definition : definitions_.find(name)->second) {
      double length = definition.bytes;
      for (const std::string& use : definition.uses) {
        if (const auto found = lengths.find(use); found != lengths.end()) length += found->second;
      }
      longest = std::max(longest, length);
    }
    lengths[name] = longest;
    for (const std::string_view user : neededBy[name]) {
      if (--waiting[user] == 0) ready.push_back(user);
    }
  }
  if (lengths.size() < definitions_.size()) return std::nullopt;
  return lengths;
}

}  // namespace jumblix
