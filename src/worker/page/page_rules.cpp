#include <cctype>
#include <string>

#include "worker/page/page_html.hpp"

// litehtml matches every selector of its sheets against every element of the page, and most of the
// time that a large page of documentation takes to style goes on rules for the site's other pages.
// A selector that names a tag, class or id that no element of the page has can never match, so it
// goes before litehtml reads the sheet. The sheet is read here as litehtml reads it, so that what
// stays is read as before, and whatever is not fully understood stays as it is.
namespace jumblix {
namespace {

/// What litehtml skips between rules, and round each selector of a list.
constexpr std::string_view between = " \n\r\t";
/// Media rules within media rules deeper than this are kept whole.
constexpr int deepestMedia = 4;

bool isNameLetter(char letter) {
  return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_';
}

bool has(const std::unordered_set<std::string>& names, std::string_view name) {
  return names.contains(lowered(name));
}

/// A selector read a compound at a time, noting whether one names what the page has not.
class SelectorReading {
public:
  SelectorReading(std::string_view selector, const PageNames& names)
      : selector_(selector), names_(names) {}

  /// A tag or `*`, then classes, ids and pseudo-classes or elements without arguments; false where
  /// what stands here is not such a compound.
  bool compound() {
    const std::size_t start = at_;
    if (selector_[at_] == '*') {
      ++at_;
    } else if (const std::string_view tag = name(); !tag.empty()) {
      missing_ = missing_ || !has(names_.tags, tag);
    }
    while (at_ < selector_.size() &&
           (selector_[at_] == '.' || selector_[at_] == '#' || selector_[at_] == ':')) {
      if (!qualifier()) return false;
    }
    return at_ != start;
  }
  /// Spaces, or one of `>`, `+` and `~` with or without them, with a compound after them.
  bool combinator() {
    int signs = 0;
    const std::size_t compoundEnd = at_;
    for (; at_ < selector_.size() &&
           std::string_view(" \t>+~").find(selector_[at_]) != std::string_view::npos;
         ++at_) {
      signs += selector_[at_] != ' ' && selector_[at_] != '\t';
    }
    return at_ != compoundEnd && signs <= 1 && at_ != selector_.size();
  }
  bool done() const { return at_ == selector_.size(); }
  bool missing() const { return missing_; }

private:
  std::string_view name() {
    const std::size_t start = at_;
    while (at_ < selector_.size() && isNameLetter(selector_[at_])) ++at_;
    return selector_.substr(start, at_ - start);
  }
  /// A class, an id or a pseudo-class or element, at its sign.
  bool qualifier() {
    const char kind = selector_[at_++];
    if (kind == ':' && at_ < selector_.size() && selector_[at_] == ':') ++at_;
    const std::string_view named = name();
    if (named.empty()) return false;
    if (kind == '.') missing_ = missing_ || !has(names_.classes, named);
    if (kind == '#') missing_ = missing_ || !has(names_.ids, named);
    return true;
  }

  std::string_view selector_;
  const PageNames& names_;
  std::size_t at_ = 0;
  bool missing_ = false;
};

/// Whether a selector of a list, as litehtml parses it, can match no element of the page: only
/// where it is made of compounds of a tag or `*`, classes, ids and pseudo-classes or elements
/// without arguments, joined by combinators, and one of those compounds names what the page has
/// not. Every compound must match an element: the one selected, or one of its ancestors or
/// siblings.
bool neverMatches(std::string_view selector, const PageNames& names) {
  const std::size_t first = selector.find_first_not_of(between);
  if (first == std::string_view::npos) return false;
  SelectorReading reading(selector.substr(first, selector.find_last_not_of(between) - first + 1),
                          names);
  while (reading.compound()) {
    if (reading.done()) return reading.missing();
    if (!reading.combinator()) return false;
  }
  return false;
}

/// The selectors of a rule, up to its `{`, without those that can never match; nothing where none
/// can. A list is split at every comma outside double quotes, so one that holds quotes, brackets,
/// parentheses or escapes stays whole.
std::optional<std::string> matchableSelectors(std::string_view selectors, const PageNames& names) {
  if (selectors.find_first_of("\"'[]()\\") != std::string_view::npos) {
    return std::string(selectors);
  }
  std::string kept;
  bool any = false;
  for (std::size_t start = 0; start <= selectors.size();) {
    const std::size_t comma = std::min(selectors.find(',', start), selectors.size());
    const std::string_view selector = selectors.substr(start, comma - start);
    start = comma + 1;
    if (neverMatches(selector, names)) continue;
    if (any) kept += ',';
    kept += selector;
    any = true;
  }
  if (!any) return std::nullopt;
  return kept;
}

/// Where the block that opens here closes, counting braces as litehtml does, whatever quotes hold.
std::size_t closingBrace(std::string_view css, std::size_t at) {
  int depth = 0;
  for (; at < css.size(); ++at) {
    if (css[at] == '{') ++depth;
    if (css[at] == '}' && --depth == 0) return at;
  }
  return std::string_view::npos;
}

/// As litehtml reads a sheet: from where the space between rules ends, an at-rule to its `;` or
/// the brace that closes its block, and a rule's selectors up to its first `{` and its declarations
/// up to the first `}`, whatever quotes they hold. Where it would read on in some other way, the
/// rest stays as it is.
void keepMatchable(std::string_view css, const PageNames& names, int depth, std::string& kept) {
  std::size_t at = 0;
  const auto keepUpTo = [&](std::size_t end) {
    end = std::min(end, css.size());
    kept += css.substr(at, end - at);
    at = end;
  };
  for (std::size_t rule = css.find_first_not_of(between); rule != std::string_view::npos;
       rule = css.find_first_not_of(between, at)) {
    keepUpTo(rule);
    if (css[rule] == '@') {
      std::size_t end = css.find_first_of("{;", rule);
      if (end == std::string_view::npos) break;
      if (css[end] == ';') {
        keepUpTo(end + 1);
        continue;
      }
      const std::size_t open = end;
      end = closingBrace(css, open);
      if (end == std::string_view::npos) break;
      if (depth < deepestMedia && css.substr(rule).starts_with("@media")) {
        keepUpTo(open + 1);
        keepMatchable(css.substr(open + 1, end - open - 1), names, depth + 1, kept);
        at = end;
      }
      keepUpTo(end + 1);
      continue;
    }
    const std::size_t open = css.find('{', rule);
    const std::size_t close = css.find('}', rule);
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) break;
    if (const std::optional<std::string> selectors =
            matchableSelectors(css.substr(rule, open - rule), names)) {
      kept += *selectors;
      at = open;
      keepUpTo(close + 1);
    } else {
      at = close + 1;
    }
  }
  keepUpTo(css.size());
}

}  // namespace

std::string matchableSheet(std::string_view css, const PageNames& names) {
  std::string kept;
  kept.reserve(css.size());
  keepMatchable(css, names, 0, kept);
  return kept;
}

}  // namespace jumblix
