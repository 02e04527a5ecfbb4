#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "worker/page/page_html.hpp"

// litehtml knows the media types and the features of sizes and colours, drops a feature that it
// does not know from its query, which then matches, and takes a type that it does not know for
// `all`. So what a light screen answers is settled here, and litehtml sees only what it can judge.
namespace jumblix {
namespace {

/// Those that litehtml judges, as its own list names them.
constexpr std::array<std::string_view, 31> judgedFeatures = {"width",
                                                             "min-width",
                                                             "max-width",
                                                             "height",
                                                             "min-height",
                                                             "max-height",
                                                             "device-width",
                                                             "min-device-width",
                                                             "max-device-width",
                                                             "device-height",
                                                             "min-device-height",
                                                             "max-device-height",
                                                             "orientation",
                                                             "aspect-ratio",
                                                             "min-aspect-ratio",
                                                             "max-aspect-ratio",
                                                             "device-aspect-ratio",
                                                             "min-device-aspect-ratio",
                                                             "max-device-aspect-ratio",
                                                             "color",
                                                             "min-color",
                                                             "max-color",
                                                             "color-index",
                                                             "min-color-index",
                                                             "max-color-index",
                                                             "monochrome",
                                                             "min-monochrome",
                                                             "max-monochrome",
                                                             "resolution",
                                                             "min-resolution",
                                                             "max-resolution"};

/// The wishes of the screen, each with its answer first and the values that it may be asked; the
/// answer to the feature alone is whether it is other than the first of those.
struct Preference {
  std::string_view feature;
  std::string_view answer;
  std::array<std::string_view, 3> values;
};
constexpr auto preferences = std::to_array<Preference>({
    {"prefers-color-scheme", "light", {"light", "dark"}},
    {"prefers-reduced-motion", "no-preference", {"no-preference", "reduce"}},
    {"prefers-contrast", "no-preference", {"no-preference", "more", "less"}},
});
/// The types that a screen is, and the others that the media queries name.
constexpr auto screenTypes = std::to_array<std::string_view>({"all", "screen"});
constexpr auto otherTypes = std::to_array<std::string_view>(
    {"print", "braille", "embossed", "handheld", "projection", "speech", "tty", "tv"});

template <class Names>
bool among(const Names& names, std::string_view name) {
  return std::ranges::find(names, name) != std::ranges::end(names);
}

/// One query of a list, as litehtml should see it: what it can judge, and whether the rest holds.
struct Settled {
  enum class Kind { never, always, judged } kind;
  std::string text;
};

/// A feature in its brackets: true or false where settled here, nothing where litehtml judges it,
/// and else an error.
enum class Answer { yes, no, judged, unknown };
Answer answerOf(std::string_view inside) {
  if (inside.find_first_of("()") != std::string_view::npos) return Answer::unknown;
  const std::size_t colon = inside.find(':');
  const std::string feature = lowered(trimmed(inside.substr(0, colon)));
  if (among(judgedFeatures, feature)) return Answer::judged;
  const auto preference = std::ranges::find(preferences, feature, &Preference::feature);
  if (preference == std::ranges::end(preferences)) return Answer::unknown;
  if (colon == std::string_view::npos) {
    return preference->answer != preference->values[0] ? Answer::yes : Answer::no;
  }
  const std::string value = lowered(trimmed(inside.substr(colon + 1)));
  if (value.empty() || !among(preference->values, value)) return Answer::unknown;
  return value == preference->answer ? Answer::yes : Answer::no;
}

/// A bound of a range, `name op value`, in the words of level 3 that litehtml judges; one that
/// leaves out its value is taken to hold it, which differs only where the value is the screen's.
std::string boundOf(const std::string& name, std::string_view op, std::string_view value) {
  const std::string_view word = op == "=" ? "" : op.front() == '>' ? "min-" : "max-";
  return fmt::format("({}{}: {})", word, name, lowered(value));
}

/// A feature in the range form of level 4, `(width >= 600px)` or `(400px <= width < 700px)`, in
/// those words; nothing where it is not one of a feature that has them.
std::optional<std::string> rangeAsBounds(std::string_view inside) {
  std::vector<std::string_view> operands;
  std::vector<std::string_view> operators;
  std::size_t start = 0;
  for (std::size_t at = 0; at < inside.size();) {
    if (inside[at] != '<' && inside[at] != '>' && inside[at] != '=') {
      ++at;
      continue;
    }
    const std::size_t end = at + (inside[at] != '=' && inside.substr(at + 1, 1) == "=" ? 2 : 1);
    operands.push_back(trimmed(inside.substr(start, at - start)));
    operators.push_back(inside.substr(at, end - at));
    start = at = end;
  }
  operands.push_back(trimmed(inside.substr(start)));
  if (operators.empty() || operators.size() > 2 ||
      std::ranges::any_of(operands, &std::string_view::empty)) {
    return std::nullopt;
  }
  const auto ranged = [](std::string_view name) {
    return among(judgedFeatures, "min-" + lowered(name));
  };
  // With the value first, the bound reads the other way.
  const auto turned = [](std::string_view op) -> std::string_view {
    if (op == "=") return op;
    const bool orEqual = op.size() == 2;
    if (op.front() == '<') return orEqual ? ">=" : ">";
    return orEqual ? "<=" : "<";
  };
  if (operators.size() == 1) {
    if (ranged(operands[0])) return boundOf(lowered(operands[0]), operators[0], operands[1]);
    if (ranged(operands[1]))
      return boundOf(lowered(operands[1]), turned(operators[0]), operands[0]);
    return std::nullopt;
  }
  // Between two values, each bound the same way.
  const std::string name = lowered(operands[1]);
  if (!ranged(name) || operators[0] == "=" || operators[1] == "=" ||
      operators[0].front() != operators[1].front()) {
    return std::nullopt;
  }
  return boundOf(name, turned(operators[0]), operands[0]) + " and " +
         boundOf(name, operators[1], operands[2]);
}

/// As the grammar of media queries has it: `[not | only] type [and (feature)]...`, or
/// `(feature) [and (feature)]...`, preceded by `not` alone. A query that breaks it matches nothing.
/// What a query has shown so far, read from its start.
struct QueryReading {
  enum class Next { start, type, andOrEnd, feature };
  Next next = Next::start;
  bool negated = false;
  bool holds = true;  // Of the features and the type settled here.
  std::string judged;

  /// A feature in its brackets, from the bracket at `at` to just past its end; false where the
  /// query breaks the grammar there.
  bool readFeature(std::string_view query, std::size_t& at) {
    if (next != Next::start && next != Next::feature && next != Next::type) return false;
    if (next == Next::type && !negated) return false;
    const std::size_t end = query.find(')', at);
    if (end == std::string_view::npos) return false;
    const std::string_view inside = query.substr(at + 1, end - at - 1);
    if (const std::optional<std::string> bounds = rangeAsBounds(inside)) {
      judged += (judged.empty() ? "" : " and ") + *bounds;
      at = end + 1;
      next = Next::andOrEnd;
      return true;
    }
    switch (answerOf(inside)) {
      case Answer::unknown: return false;
      case Answer::no: holds = false; break;
      case Answer::yes: break;
      case Answer::judged:
        judged += judged.empty() ? "(" : " and (";
        judged += lowered(trimmed(inside));
        judged += ')';
    }
    at = end + 1;
    next = Next::andOrEnd;
    return true;
  }

  /// A word, from `at` to just past it; false where the query breaks the grammar there.
  bool readWord(std::string_view query, std::size_t& at) {
    const std::size_t end = std::min(query.find_first_of(" \t\n\f\r(", at), query.size());
    const std::string word = lowered(query.substr(at, end - at));
    at = end;
    if (next == Next::start && (word == "not" || word == "only")) {
      negated = word == "not";
      next = Next::type;
    } else if (next == Next::start || next == Next::type) {
      if (among(otherTypes, word)) {
        holds = false;
      } else if (!among(screenTypes, word)) {
        return false;
      }
      next = Next::andOrEnd;
    } else if (next == Next::andOrEnd && word == "and") {
      next = Next::feature;
    } else {
      return false;
    }
    return true;
  }
};

Settled settledQuery(std::string_view query) {
  using Next = QueryReading::Next;
  QueryReading reading;
  for (std::size_t at = query.find_first_not_of(htmlSpaces); at < query.size();
       at = query.find_first_not_of(htmlSpaces, at)) {
    const bool read =
        query[at] == '(' ? reading.readFeature(query, at) : reading.readWord(query, at);
    if (!read) return {Settled::Kind::never, {}};
  }
  if (reading.next == Next::feature || reading.next == Next::type) {
    return {Settled::Kind::never, {}};
  }
  const bool negated = reading.negated;
  if (!reading.holds) return {negated ? Settled::Kind::always : Settled::Kind::never, {}};
  if (reading.judged.empty()) return {negated ? Settled::Kind::never : Settled::Kind::always, {}};
  return {Settled::Kind::judged, negated ? "not all and " + reading.judged : reading.judged};
}

bool isNameLetter(char letter) {
  return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_' ||
         static_cast<unsigned char>(letter) >= 0x80;
}

/// Whether an at-rule of this keyword begins here, in any case.
bool atRule(std::string_view css, std::size_t at, std::string_view keyword) {
  return css.size() - at > keyword.size() && css[at] == '@' &&
         lowered(css.substr(at + 1, keyword.size())) == keyword &&
         (css.size() == at + 1 + keyword.size() || !isNameLetter(css[at + 1 + keyword.size()]));
}

/// Where quoted text that begins here ends, past its closing quote.
std::size_t pastQuote(std::string_view css, std::size_t at) {
  const char quote = css[at];
  for (++at; at < css.size(); ++at) {
    if (css[at] == '\\') {
      ++at;
    } else if (css[at] == quote || css[at] == '\n') {
      return at + 1;
    }
  }
  return css.size();
}

/// Where the first of these letters stands outside quotes, from here; the end where none does.
std::size_t findOutsideQuotes(std::string_view css, std::size_t at, std::string_view letters) {
  while (at < css.size() && letters.find(css[at]) == std::string_view::npos) {
    at = css[at] == '"' || css[at] == '\'' ? pastQuote(css, at) : at + 1;
  }
  return std::min(at, css.size());
}

/// Past the block that opens here, and all that it holds.
std::size_t pastBlock(std::string_view css, std::size_t at) {
  int depth = 0;
  for (; at < css.size(); at = findOutsideQuotes(css, at + 1, "{}")) {
    if (css[at] == '{') ++depth;
    if (css[at] == '}' && --depth == 0) return at + 1;
  }
  return css.size();
}

/// The reference that begins an `@import`'s prelude, quoted or as `url(...)`, taken out of it so
/// that the media after it are left.
std::string_view takeReference(std::string_view& prelude) {
  const std::size_t first = std::min(prelude.find_first_not_of(htmlSpaces), prelude.size());
  std::size_t past = first;
  if (prelude.substr(first).starts_with("url(")) {
    past = findOutsideQuotes(prelude, first, ")") + 1;
  } else if (first < prelude.size() && (prelude[first] == '"' || prelude[first] == '\'')) {
    past = pastQuote(prelude, first);
  }
  past = std::min(past, prelude.size());
  const std::string_view reference = prelude.substr(0, past);
  prelude.remove_prefix(past);
  return reference;
}

/// A sheet's type as HTML compares it: without case, and whatever its parameters.
bool isCss(const char* type) {
  if (!type) return true;
  const std::string_view essence =
      trimmed(std::string_view(type).substr(0, std::string_view(type).find(';')));
  return essence.empty() || lowered(essence) == "text/css";
}

}  // namespace

std::optional<std::string> styleSheetMedia(const char* rel, const char* type, const char* media) {
  if (!isCss(type)) return std::nullopt;
  if (rel) {
    bool sheet = false;
    const std::string kinds = lowered(rel);
    for (const std::string_view kind : wordsOf(kinds)) {
      // An alternate sheet is shown only where the reader picks it.
      if (kind == "alternate") return std::nullopt;
      sheet = sheet || kind == "stylesheet";
    }
    if (!sheet) return std::nullopt;
  }
  return settledMedia(media ? media : "");
}

std::optional<std::string> settledMedia(std::string_view media) {
  if (trimmed(media).empty()) return std::string("all");
  std::string settled;
  bool any = false;
  for (std::size_t start = 0; start <= media.size();) {
    const std::size_t comma = std::min(media.find(',', start), media.size());
    const Settled query = settledQuery(media.substr(start, comma - start));
    start = comma + 1;
    if (query.kind == Settled::Kind::always) return std::string("all");
    if (query.kind == Settled::Kind::never) continue;
    if (any) settled += ", ";
    settled += query.text;
    any = true;
  }
  if (!any) return std::nullopt;
  return settled;
}

std::string settledSheet(std::string_view css) {
  std::string kept;
  kept.reserve(css.size());
  for (std::size_t at = 0; at < css.size();) {
    if (css[at] == '"' || css[at] == '\'') {
      const std::size_t end = pastQuote(css, at);
      kept += css.substr(at, end - at);
      at = end;
      continue;
    }
    const bool media = atRule(css, at, "media");
    if (!media && !atRule(css, at, "import")) {
      kept += css[at++];
      continue;
    }
    const std::size_t start = at + (media ? 6 : 7);
    const std::size_t end = findOutsideQuotes(css, start, media ? "{;" : ";");
    std::string_view prelude = css.substr(start, end - start);
    const std::string_view reference = media ? std::string_view() : takeReference(prelude);
    const std::optional<std::string> settled =
        !media && trimmed(prelude).empty() ? std::optional<std::string>("") : settledMedia(prelude);
    if (!settled) {
      // A rule that holds for no screen goes, with all that it holds.
      at = media && end < css.size() && css[end] == '{' ? pastBlock(css, end) : end + 1;
      continue;
    }
    kept += media ? "@media " : "@import";
    kept += reference;
    kept += ' ';
    kept += *settled;
    at = end;
  }
  return kept;
}

}  // namespace jumblix
