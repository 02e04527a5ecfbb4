#include "platform/web/page_limits.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <vector>

#include <fmt/format.h>
#include <litehtml/el_anchor.h>
#include <litehtml/el_body.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_para.h>
#include <litehtml/el_style.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_tr.h>

#include "platform/web/page_parse.hpp"

namespace jumblix {
namespace {

constexpr std::ptrdiff_t maxTags = 10000;
constexpr int maxDepth = 64;
constexpr long maxColumnSpan = 100;
/// Each costs litehtml about half a kilobyte, and time to lay out.
constexpr std::ptrdiff_t maxWords = 20000;
/// Words and spaces, each of which litehtml makes an element of.
constexpr std::ptrdiff_t maxBoxes = 2 * maxWords;
/// Those of the tags and those that the parser makes again: each costs litehtml a kilobyte or two
/// and tens of microseconds.
constexpr std::ptrdiff_t maxElements = 2 * maxTags;
/// What gumbo may take in all while it parses a page. Twice what the largest page within the
/// bounds here needs; one that reopens thousands of formatting elements in thousands of blocks
/// passes it within a few milliseconds, where it would go on to gigabytes.
constexpr std::size_t maxParseBytes = 16 << 20;
/// Names that gumbo compares while it reads the tags, a few nanoseconds each.
constexpr double maxAttributeChecks = 1e7;

/// A table lays out each of its cells up to three times: as narrow as it can be, as wide as it
/// would like, and as wide as it is given. So what lies in a cell of a cell of a cell is laid out
/// 27 times, and eight tables deep a page of a few thousand words takes seconds.
constexpr double cellLayouts = 3;
/// Boxes laid out, counting each as often as its tables lay it out: a word and the space after it
/// are a box each, as is an element. What the game's own pages ask for is a thousandth of it, and
/// what it allows takes litehtml a tenth of a second or two.
constexpr double maxLayoutCost = 200'000;

/// Browsers hold spans to these, and litehtml goes beyond its grid where a row and its span add up
/// to more than an int holds.
constexpr std::pair<std::string_view, long> spanLimits[] = {{"rowspan", 65534}, {"colspan", 1000}};

constexpr long selectorCost = 1;
constexpr long renderCost = 100;
/// For each box that an element lays out directly within it, words and spaces among them, each
/// time it does: litehtml makes none of those through us, and a cell of a cell of a table made by
/// CSS is laid out as often as one made by tags.
constexpr long boxCost = 25;
constexpr long variableCost = 200;

/// litehtml has classes of its own for these, and none of them can lie directly within itself.
constexpr auto leafTags =
    std::to_array<std::string_view>({"base", "br", "img", "li", "link", "script", "title"});

std::ptrdiff_t countWords(std::string_view text) {
  std::ptrdiff_t words = 0;
  bool inWord = false;
  for (const char letter : text) {
    const bool space = isSpace(letter);
    words += !space && !inWord;
    inWord = !space;
  }
  return words;
}

/// Whether the UTF-8 letter at the start of the text is an ideograph, which litehtml sets apart as
/// a word of its own.
bool isIdeograph(std::string_view text) {
  if (text.size() < 3) return false;
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned letter = (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
  return (byte(0) & 0xF0u) == 0xE0 && (byte(1) & 0xC0u) == 0x80 && (byte(2) & 0xC0u) == 0x80 &&
         letter >= 0x4E00 && letter <= 0x9FCC;
}

/// litehtml gives each word, each space and each ideograph a box of its own.
std::ptrdiff_t countBoxes(std::string_view text) {
  std::ptrdiff_t boxes = 0;
  bool inWord = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool alone = isSpace(text[at]) || isIdeograph(text.substr(at));
    if (alone && !isSpace(text[at])) at += 2;
    boxes += alone || !inWord;
    inWord = !alone;
  }
  return boxes;
}

/// As browsers read a span: digits after any spaces, or else 1; none less than 1 nor beyond the
/// limit.
long spanOf(std::string_view value, long limit) {
  const std::size_t start = value.find_first_not_of(" \t\n\f\r");
  long span = 0;
  for (std::size_t at = start;
       at < value.size() && std::isdigit(static_cast<unsigned char>(value[at])); ++at) {
    span = std::min(span * 10 + (value[at] - '0'), limit);
  }
  return std::max(span, 1L);
}

/// Where the page says a span that litehtml should not read as it stands, and what it should read.
struct SpanEdit {
  std::size_t from;
  std::size_t to;
  std::string attribute;
};

/// Walks the parsed page once, counting what litehtml makes a box of, and gathering its styles.
class HtmlAudit {
public:
  /// `layouts` is how often litehtml lays out what lies there.
  bool visit(const GumboNode& node, int levelsLeft, double layouts) {
    if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) {
      const std::ptrdiff_t boxes = countBoxes(node.v.text.text);
      boxes_ += boxes;
      layoutCost_ += layouts * static_cast<double>(boxes);
      return boxes_ <= maxBoxes && layoutCost_ <= maxLayoutCost;
    }
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return true;
    if (++elements_ > maxElements) return false;
    layoutCost_ += layouts;
    const GumboElement& element = node.v.element;
    const GumboAttribute* span = gumbo_get_attribute(&element.attributes, "colspan");
    if (span && std::abs(std::strtod(span->value, nullptr)) > maxColumnSpan) return false;
    holdSpans(element);
    if (element.tag == GUMBO_TAG_TD || element.tag == GUMBO_TAG_TH) layouts *= cellLayouts;
    if (const GumboAttribute* style = gumbo_get_attribute(&element.attributes, "style")) {
      styles_.emplace_back(style->value, StyleScope::element);
    }

    const std::span children(element.children.data, element.children.length);
    if (element.tag == GUMBO_TAG_STYLE) {
      for (const void* child : children) {
        const auto& text = *static_cast<const GumboNode*>(child);
        if (text.type == GUMBO_NODE_TEXT) styles_.emplace_back(text.v.text.text, StyleScope::sheet);
      }
      return true;
    }
    return levelsLeft > 0 && layoutCost_ <= maxLayoutCost &&
           std::ranges::all_of(children, [&](const void* child) {
             return visit(*static_cast<const GumboNode*>(child), levelsLeft - 1, layouts);
           });
  }

  /// The page's text with each span as litehtml should read it. Elements that the parser moved or
  /// made again come in another order, or twice.
  std::string heldSpans(std::string html) {
    std::ranges::sort(spanEdits_, std::ranges::greater{}, &SpanEdit::from);
    std::size_t done = html.size();
    for (const SpanEdit& edit : spanEdits_) {
      if (edit.to > done) continue;
      html.replace(edit.from, edit.to - edit.from, edit.attribute);
      done = edit.from;
    }
    return html;
  }

  std::optional<StyleAudit> styles() const {
    StyleAudit audit(static_cast<std::size_t>(elements_));
    for (const auto& [css, scope] : styles_) audit.add(css, scope);
    return audit.fits() ? std::optional(audit) : std::nullopt;
  }

private:
  /// On any element, since CSS can make any of them a cell.
  void holdSpans(const GumboElement& element) {
    for (const auto& [name, limit] : spanLimits) {
      const GumboAttribute* span = gumbo_get_attribute(&element.attributes, name.data());
      if (!span) continue;
      const long held = spanOf(span->value, limit);
      if (std::string_view(span->value) == std::to_string(held)) continue;
      const std::size_t from = span->name_start.offset;
      const std::size_t to = std::max(span->name_end.offset, span->value_end.offset);
      spanEdits_.push_back({from, to, fmt::format("{}=\"{}\"", name, held)});
    }
  }

  std::ptrdiff_t elements_ = 0;
  std::ptrdiff_t boxes_ = 0;
  double layoutCost_ = 0;
  std::vector<SpanEdit> spanEdits_;
  std::vector<std::pair<std::string, StyleScope>> styles_;
};

template <class Element>
class Metered : public Element {
public:
  Metered(const litehtml::document::ptr& document, LayoutBudget& budget)
      : Element(document), budget_(budget) {}

  int render(int x, int y, int maxWidth, bool secondPass) override {
    return budget_.spend(renderCost + boxCost * boxes())
               ? Element::render(x, y, maxWidth, secondPass)
               : 0;
  }
  int render_inline(const litehtml::element::ptr& container, int maxWidth) override {
    return budget_.spend(boxCost * boxes()) ? Element::render_inline(container, maxWidth) : 0;
  }

  using Element::select;
  int select(const litehtml::css_selector& selector, bool applyPseudo) override {
    return budget_.spend(selectorCost) ? Element::select(selector, applyPseudo) : 0;
  }

  const char* get_style_property(const char* name, bool inherited,
                                 const char* otherwise) const override {
    const std::string_view property = name;
    if (property.starts_with("--") && !budget_.spend(variableCost)) return otherwise;
    // litehtml would put a table round a root that is a cell, into a parent that it has not got.
    if (property == "display" && !this->have_parent()) return "block";
    return Element::get_style_property(name, inherited, otherwise);
  }

private:
  long boxes() const { return static_cast<long>(this->m_children.size()); }

  LayoutBudget& budget_;
};

/// Hands litehtml its sheet without comments, which it would take out one by one.
class StyleElement : public litehtml::el_style {
public:
  using el_style::el_style;

  bool appendChild(const ptr& child) override {
    children_.push_back(child);
    return el_style::appendChild(child);
  }
  void parse_attributes() override {
    std::string css;
    for (const ptr& child : children_) child->get_text(css);
    get_document()->add_stylesheet(withoutComments(css).c_str(), nullptr, get_attr("media"));
  }

private:
  litehtml::elements_vector children_;
};

}  // namespace

std::optional<AuditedPage> auditPage(const std::string& html) {
  // Before parsing, which takes long for a page of many words; tags have words too.
  if (std::ranges::count(html, '<') > maxTags || countWords(html) > 2 * maxWords ||
      attributeChecks(html) > maxAttributeChecks) {
    return std::nullopt;
  }
  HtmlAudit audit;
  {
    const BoundedParse tree(html, maxParseBytes);
    if (!tree.root() || !audit.visit(*tree.root(), maxDepth, 1)) return std::nullopt;
  }
  std::optional<StyleAudit> styles = audit.styles();
  if (!styles) return std::nullopt;
  return AuditedPage{audit.heldSpans(html), std::move(*styles)};
}

litehtml::element::ptr LayoutBudget::makeElement(std::string_view tag,
                                                 const litehtml::document::ptr& document) {
  using namespace litehtml;
  if (std::ranges::count(leafTags, tag) > 0) return nullptr;
  if (tag == "a") return std::make_shared<Metered<el_anchor>>(document, *this);
  if (tag == "body") return std::make_shared<Metered<el_body>>(document, *this);
  if (tag == "div") return std::make_shared<Metered<el_div>>(document, *this);
  if (tag == "font") return std::make_shared<Metered<el_font>>(document, *this);
  if (tag == "p") return std::make_shared<Metered<el_para>>(document, *this);
  if (tag == "style") return std::make_shared<StyleElement>(document);
  if (tag == "table") return std::make_shared<Metered<el_table>>(document, *this);
  if (tag == "td" || tag == "th") return std::make_shared<Metered<el_td>>(document, *this);
  if (tag == "tr") return std::make_shared<Metered<el_tr>>(document, *this);
  return std::make_shared<Metered<html_tag>>(document, *this);
}

}  // namespace jumblix
