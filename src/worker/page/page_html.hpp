#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <litehtml/litehtml.h>

#include "worker/page/page_drawing.hpp"

// What a page's text needs before litehtml may see it. The rest of what a page may cost is held by
// the worker's limits.
namespace jumblix {

/// The tags, classes and ids of a page's elements, in lower case, since litehtml compares them all
/// without case.
struct PageNames {
  std::unordered_set<std::string> tags;
  std::unordered_set<std::string> classes;
  std::unordered_set<std::string> ids;
};

struct PreparedPage {
  /// With its table spans held to what browsers allow.
  std::string html;
  /// The references of its head: a `<base>`, and the style sheets that a browser shows nothing
  /// without, in their order.
  std::optional<std::string> base;
  std::vector<std::string> styleSheets;
  /// The references of its links that name the character set of what they link, with its label.
  std::vector<std::pair<std::string, std::string>> linkCharsets;
  std::vector<InlineDrawing> drawings;
  PageNames names;
};

/// Nothing when it is nested deeper than the layout's recursion can go.
std::optional<PreparedPage> preparedPage(const std::string& html);

/// The white space of HTML, which CSS shares.
inline constexpr std::string_view htmlSpaces = " \t\n\f\r";

/// A sheet without its comments, in one pass; quoted text is kept as it is meant.
std::string withoutComments(std::string_view css);
/// In lower case, letter by letter, as HTML compares names without case.
std::string lowered(std::string_view text);
/// The words of a list that HTML's white space parts, such as an element's classes.
std::vector<std::string_view> wordsOf(std::string_view text);
/// Without the white space of HTML at either end.
std::string_view trimmed(std::string_view text);
/// A sheet, or a style, as litehtml is to read it: with its lengths in `ex` written in `em`, and a
/// weight of 800 or 900 in the `font` shorthand as bold.
std::string writtenForLitehtml(std::string_view css);
/// A media query list as this page's light screen answers it, in words that litehtml judges as a
/// browser would; nothing where it can never match. In one pass.
std::optional<std::string> settledMedia(std::string_view media);
/// A sheet without comments whose media rules and imports are settled likewise, without those
/// that can never match. In one pass.
std::string settledSheet(std::string_view css);
/// A sheet as litehtml reads one, without the selectors that name a tag, class or id that the page
/// has not, and so can never match, and without the rules that keep none; in one pass.
std::string matchableSheet(std::string_view css, const PageNames& names);
/// A sheet as litehtml is to read it, for a page of these names, where they are known.
inline std::string preparedSheet(std::string_view css, const PageNames* names = nullptr) {
  std::string sheet = writtenForLitehtml(settledSheet(withoutComments(css)));
  return names ? matchableSheet(sheet, *names) : sheet;
}
/// The settled media for which a `<link>` of these attributes, or a `<style>` without `rel`, is a
/// style sheet; nothing where it is none.
std::optional<std::string> styleSheetMedia(const char* rel, const char* type, const char* media);

/// The references of the `@import` rules with which a sheet without comments begins.
std::vector<std::string> importsOf(std::string_view css);

/// A property's value as litehtml is to read it where it sets a font: it takes a weight of 100 to
/// 700 for the normal weight, but reads as a number one that it does not know by name.
const char* asLitehtmlReadsIt(const char* property, const char* value);
/// A weight of `bolder` or `lighter`, as CSS has it from the weight that the parent has, which may
/// be one as litehtml reads it, in words that litehtml reads; nothing for any other weight.
const char* relativeWeight(std::string_view weight, const char* parentWeight);
/// The weight that the sheets or its own `style` give an element of litehtml's own class, written
/// again as it is to be read, since such an element reads its style without the function above.
void restateWeight(litehtml::element& element);

/// The elements of a page that are made differently from litehtml's own; null for the others. A
/// `<style>` is prepared for a page of those names, where they are known.
litehtml::element::ptr makeElement(std::string_view tag, const litehtml::string_map& attributes,
                                   const litehtml::document::ptr& document, const PageNames* names);

/// In page_breaks.cpp: an element of the class that litehtml would make, whose words break as a
/// browser breaks them; null where litehtml's own is to serve.
litehtml::element::ptr makeBreakingElement(std::string_view tag,
                                           const litehtml::document::ptr& document);

}  // namespace jumblix
