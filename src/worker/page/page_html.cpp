#include "worker/page/page_html.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <span>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <gumbo.h>
#include <litehtml/el_style.h>

#include "platform/outside/limits.hpp"

namespace jumblix {
namespace {

constexpr auto spanLimits = std::to_array<std::pair<std::string_view, long>>(
    {{"rowspan", page_limits::mostRowSpan}, {"colspan", page_limits::mostColumnSpan}});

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

/// Walks the parsed page once, without recursion, noting its spans and how deep it goes.
class HtmlWalk {
public:
  explicit HtmlWalk(const GumboNode& root) {
    std::vector<std::pair<const GumboNode*, int>> left{{&root, 0}};
    while (!left.empty()) {
      const auto [node, depth] = left.back();
      left.pop_back();
      if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
      if (depth > page_limits::deepestElement) {
        tooDeep_ = true;
        return;
      }
      const GumboElement& element = node->v.element;
      holdSpans(element);
      if (const GumboNode* parent = node->parent;
          parent && parent->type == GUMBO_NODE_ELEMENT && parent->v.element.tag == GUMBO_TAG_HEAD) {
        noteHeadReference(element);
      }
      for (const void* child : std::span(element.children.data, element.children.length)) {
        left.emplace_back(static_cast<const GumboNode*>(child), depth + 1);
      }
    }
  }

  bool tooDeep() const { return tooDeep_; }

  std::optional<std::string> base() const { return base_; }
  /// In the order of the page.
  std::vector<std::string> styleSheets() {
    std::ranges::sort(styleSheets_, {}, &std::pair<std::size_t, std::string>::first);
    std::vector<std::string> references;
    for (auto& [at, reference] : styleSheets_) references.push_back(std::move(reference));
    return references;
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

  /// A browser draws nothing before the sheets that its head links for the screen, and takes
  /// the first base.
  void noteHeadReference(const GumboElement& element) {
    const GumboAttribute* href = gumbo_get_attribute(&element.attributes, "href");
    if (!href || !*href->value) return;
    if (element.tag == GUMBO_TAG_BASE) {
      if (!base_) base_ = href->value;
      return;
    }
    if (element.tag != GUMBO_TAG_LINK) return;
    const auto lowered = [&](const char* name) {
      const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
      std::string value = attribute ? attribute->value : "";
      std::ranges::transform(value, value.begin(),
                             [](unsigned char letter) { return std::tolower(letter); });
      return value;
    };
    bool sheet = false;
    std::istringstream words(lowered("rel"));
    for (std::string word; words >> word;) {
      if (word == "alternate") return;
      sheet = sheet || word == "stylesheet";
    }
    const std::string media = lowered("media");
    const bool forScreen = media.find_first_not_of(" \t\n\f\r") == std::string::npos ||
                           media.find("screen") != std::string::npos ||
                           media.find("all") != std::string::npos;
    if (sheet && forScreen) styleSheets_.emplace_back(element.start_pos.offset, href->value);
  }

  std::vector<SpanEdit> spanEdits_;
  bool tooDeep_ = false;
  std::optional<std::string> base_;
  std::vector<std::pair<std::size_t, std::string>> styleSheets_;  ///< Where each stands.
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

/// litehtml would put a table round a root that is a cell, into a parent that it has not got.
class RootElement : public litehtml::html_tag {
public:
  using html_tag::html_tag;

  const char* get_style_property(const char* name, bool inherited,
                                 const char* otherwise) const override {
    if (std::string_view(name) == "display" && !have_parent()) return "block";
    return html_tag::get_style_property(name, inherited, otherwise);
  }
};

}  // namespace

std::optional<PreparedPage> preparedPage(const std::string& html) {
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  GumboOutput* tree = gumbo_parse_with_options(&options, html.data(), html.size());
  if (!tree) return std::nullopt;
  HtmlWalk walk(*tree->root);
  std::optional<PreparedPage> page;
  if (!walk.tooDeep()) {
    page = PreparedPage{.html = walk.heldSpans(html),
                        .base = walk.base(),
                        .styleSheets = walk.styleSheets(),
                        .drawings = inlineDrawings(*tree->root)};
  }
  gumbo_destroy_output(&options, tree);
  return page;
}

litehtml::element::ptr makeElement(std::string_view tag, const litehtml::document::ptr& document) {
  if (tag == "style") return std::make_shared<StyleElement>(document);
  if (tag == "html") return std::make_shared<RootElement>(document);
  return makeBreakingElement(tag, document);
}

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

std::vector<std::string> importsOf(std::string_view css) {
  std::vector<std::string> references;
  constexpr std::string_view space = " \t\n\f\r";
  const auto skipSpace = [&] {
    css.remove_prefix(std::min(css.size(), css.find_first_not_of(space)));
  };
  // Past the rule's semicolon, or to the end.
  const auto skipRule = [&] { css.remove_prefix(std::min(css.size(), css.find(';') + 1)); };
  skipSpace();
  if (css.starts_with("@charset")) skipRule();
  for (skipSpace(); css.starts_with("@import"); skipSpace()) {
    css.remove_prefix(std::string_view("@import").size());
    skipSpace();
    const bool url = css.starts_with("url(");
    if (url) {
      css.remove_prefix(4);
      skipSpace();
    }
    std::string reference;
    if (!css.empty() && (css.front() == '"' || css.front() == '\'')) {
      const char quote = css.front();
      const std::size_t end = css.find(quote, 1);
      if (end != std::string_view::npos) reference = css.substr(1, end - 1);
    } else if (url) {
      reference = css.substr(0, css.find_first_of(std::string(space) + ")"));
    }
    if (!reference.empty()) references.push_back(std::move(reference));
    skipRule();
  }
  return references;
}

}  // namespace jumblix
