#include "worker/page/page_html.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <span>
#include <vector>

#include <fmt/format.h>
#include <glib.h>
#include <gumbo.h>
#include <litehtml/el_style.h>
#include <litehtml/html_tag.h>

#include "platform/outside/limits.hpp"
#include "worker/page/page_lines.hpp"

namespace jumblix {
namespace {

constexpr auto spanLimits = std::to_array<std::pair<std::string_view, long>>(
    {{"rowspan", page_limits::mostRowSpan}, {"colspan", page_limits::mostColumnSpan}});

/// As browsers read a span: digits after any spaces, or else 1; none less than 1 nor beyond the
/// limit.
long spanOf(std::string_view value, long limit) {
  const std::size_t start = value.find_first_not_of(htmlSpaces);
  long span = 0;
  for (std::size_t at = start;
       at < value.size() && std::isdigit(static_cast<unsigned char>(value[at])); ++at) {
    span = std::min(span * 10 + (value[at] - '0'), limit);
  }
  return std::max(span, 1L);
}

/// Where the page says an attribute that litehtml should not read as it stands, such as a span,
/// and what it should read.
struct AttributeEdit {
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
      noteNames(element);
      holdSpans(element);
      if (element.tag == GUMBO_TAG_LINK) noteCharset(element);
      exInStyle(element);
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
  PageNames names() { return std::move(names_); }

  std::optional<std::string> base() const { return base_; }
  std::vector<std::pair<std::string, std::string>> linkCharsets() { return std::move(charsets_); }
  /// In the order of the page.
  std::vector<std::string> styleSheets() {
    std::ranges::sort(styleSheets_, {}, &std::pair<std::size_t, std::string>::first);
    std::vector<std::string> references;
    for (auto& [at, reference] : styleSheets_) references.push_back(std::move(reference));
    return references;
  }

  /// The page's text with each of those attributes as litehtml should read it. Elements that the
  /// parser moved or made again come in another order, or twice.
  std::string edited(std::string html) {
    std::ranges::sort(edits_, std::ranges::greater{}, &AttributeEdit::from);
    std::size_t done = html.size();
    for (const AttributeEdit& edit : edits_) {
      if (edit.to > done) continue;
      html.replace(edit.from, edit.to - edit.from, edit.attribute);
      done = edit.from;
    }
    return html;
  }

private:
  /// litehtml names an element by gumbo's name of its tag, or else by the tag as it is written,
  /// and splits its classes at spaces alone: with every name that could be, there are only more.
  void noteNames(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) names_.tags.insert(gumbo_normalized_tagname(element.tag));
    if (GumboStringPiece written = element.original_tag; written.data) {
      gumbo_tag_from_original_text(&written);
      names_.tags.insert(lowered({written.data, written.length}));
    }
    if (const GumboAttribute* id = gumbo_get_attribute(&element.attributes, "id")) {
      names_.ids.insert(lowered(id->value));
    }
    const GumboAttribute* classes = gumbo_get_attribute(&element.attributes, "class");
    const std::string_view list = classes ? classes->value : "";
    for (const std::string_view name : wordsOf(list)) names_.classes.insert(lowered(name));
  }
  /// On any element, since CSS can make any of them a cell.
  void holdSpans(const GumboElement& element) {
    for (const auto& [name, limit] : spanLimits) {
      const GumboAttribute* span = gumbo_get_attribute(&element.attributes, name.data());
      if (!span) continue;
      const long held = spanOf(span->value, limit);
      if (std::string_view(span->value) == std::to_string(held)) continue;
      const std::size_t from = span->name_start.offset;
      const std::size_t to = std::max(span->name_end.offset, span->value_end.offset);
      edits_.push_back({from, to, fmt::format("{}=\"{}\"", name, held)});
    }
  }

  void noteCharset(const GumboElement& element) {
    const GumboAttribute* href = gumbo_get_attribute(&element.attributes, "href");
    const GumboAttribute* charset = gumbo_get_attribute(&element.attributes, "charset");
    if (href && charset) charsets_.emplace_back(href->value, charset->value);
  }

  /// A style's `ex` as litehtml cannot read it.
  void exInStyle(const GumboElement& element) {
    const GumboAttribute* style = gumbo_get_attribute(&element.attributes, "style");
    if (!style) return;
    const std::string css = writtenForLitehtml(style->value);
    if (css == style->value) return;
    std::string value;
    for (const char letter : css) {
      switch (letter) {
        case '&': value += "&amp;"; break;
        case '"': value += "&quot;"; break;
        default: value += letter;
      }
    }
    const std::size_t to = std::max(style->name_end.offset, style->value_end.offset);
    edits_.push_back({style->name_start.offset, to, fmt::format("style=\"{}\"", value)});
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
    const auto valueOf = [&](const char* name) -> const char* {
      const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
      return attribute ? attribute->value : nullptr;
    };
    const char* rel = valueOf("rel");
    if (rel && styleSheetMedia(rel, valueOf("type"), valueOf("media"))) {
      styleSheets_.emplace_back(element.start_pos.offset, href->value);
    }
  }

  std::vector<AttributeEdit> edits_;
  PageNames names_;
  bool tooDeep_ = false;
  std::optional<std::string> base_;
  std::vector<std::pair<std::size_t, std::string>> styleSheets_;  ///< Where each stands.
  std::vector<std::pair<std::string, std::string>> charsets_;
};

/// The weights that litehtml names, as numbers that it does not know by name.
constexpr auto numberedWeights =
    std::to_array<std::pair<std::string_view, const char*>>({{"100", "0100"},
                                                             {"200", "0200"},
                                                             {"300", "0300"},
                                                             {"400", "0400"},
                                                             {"500", "0500"},
                                                             {"600", "0600"},
                                                             {"700", "0700"}});

/// Hands litehtml its sheet without comments, which it would take out one by one, and in units that
/// it reads. litehtml keeps no attributes of a `<style>`, so that its media and type are taken as
/// it is made.
class StyleElement : public litehtml::el_style {
public:
  StyleElement(const litehtml::document::ptr& document, const litehtml::string_map& attributes,
               const PageNames* names)
      : el_style(document), names_(names) {
    const auto valueOf = [&](const char* name) -> const char* {
      const auto found = attributes.find(name);
      return found == attributes.end() ? nullptr : found->second.c_str();
    };
    media_ = styleSheetMedia(nullptr, valueOf("type"), valueOf("media"));
  }

  bool appendChild(const ptr& child) override {
    children_.push_back(child);
    return el_style::appendChild(child);
  }
  void parse_attributes() override {
    if (!media_) return;
    std::string css;
    for (const ptr& child : children_) child->get_text(css);
    get_document()->add_stylesheet(preparedSheet(css, names_).c_str(), nullptr, media_->c_str());
  }

private:
  const PageNames* names_;
  litehtml::elements_vector children_;
  std::optional<std::string> media_;  ///< Nothing where it is no sheet for this screen.
};

/// litehtml's own link element would take a sheet only of `rel="stylesheet"` as it is written, and
/// whatever its type; this one stands in for it.
class LinkElement : public litehtml::html_tag {
public:
  using html_tag::html_tag;

protected:
  void parse_attributes() override {
    html_tag::parse_attributes();
    const char* rel = get_attr("rel");
    const char* href = get_attr("href");
    const std::optional<std::string> media =
        rel && href && *href ? styleSheetMedia(rel, get_attr("type"), get_attr("media"))
                             : std::nullopt;
    if (!media) return;
    const litehtml::document::ptr document = get_document();
    std::string css;
    std::string base;
    document->container()->import_css(css, href, base);
    if (!css.empty()) document->add_stylesheet(css.c_str(), base.c_str(), media->c_str());
  }
};

/// litehtml would put a table round a root that is a cell, into a parent that it has not got. Nor
/// does it write out the variables that the root's own properties name, such as a background that
/// `:root` gives, which it would draw black.
class RootElement : public litehtml::html_tag {
public:
  using html_tag::html_tag;

  const char* get_style_property(const char* name, bool inherited,
                                 const char* otherwise) const override {
    if (have_parent()) {
      return asLitehtmlReadsIt(name, html_tag::get_style_property(name, inherited, otherwise));
    }
    if (std::string_view(name) == "display") return "block";
    const char* value =
        asLitehtmlReadsIt(name, html_tag::get_style_property(name, inherited, otherwise));
    if (!value || std::string_view(value).find("var(") == std::string_view::npos) return value;
    const auto [kept, fresh] = written_.try_emplace(value, withOwnVariables(value));
    return kept->second.c_str();
  }

private:
  /// Longer than this, it is left for litehtml as it is: a root's variables each write out once.
  static constexpr std::size_t longestWritten = 4096;

  /// Each `var(--name)` or `var(--name, otherwise)` as the root's own variables say, in one pass.
  std::string withOwnVariables(std::string_view value) const {
    std::string written;
    for (std::size_t at = 0; at < value.size();) {
      const std::size_t start = value.find("var(", at);
      written += value.substr(at, start - at);
      if (start == std::string_view::npos) break;
      const std::size_t end = value.find(')', start);
      if (end == std::string_view::npos) return std::string(value);
      const std::string_view inside = value.substr(start + 4, end - start - 4);
      const std::size_t comma = inside.find(',');
      const std::string variable(trimmed(inside.substr(0, comma)));
      const char* own = html_tag::get_style_property(variable.c_str(), false, nullptr);
      written += own                               ? std::string_view(own)
                 : comma != std::string_view::npos ? trimmed(inside.substr(comma + 1))
                                                   : std::string_view();
      if (written.size() > longestWritten) return std::string(value);
      at = end + 1;
    }
    return written;
  }

  mutable std::map<std::string, std::string, std::less<>> written_;  ///< By what litehtml has.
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
    page = PreparedPage{.html = walk.edited(html),
                        .base = walk.base(),
                        .styleSheets = walk.styleSheets(),
                        .linkCharsets = walk.linkCharsets(),
                        .drawings = inlineDrawings(*tree->root),
                        .names = walk.names()};
  }
  gumbo_destroy_output(&options, tree);
  return page;
}

// Asked for every property of every element and its parents, so it costs little where the
// property is another.
const char* asLitehtmlReadsIt(const char* property, const char* value) {
  if (!value || property[0] != 'f' || std::strcmp(property, "font-weight") != 0) return value;
  const auto* numbered =
      std::ranges::find(numberedWeights, value, &std::pair<std::string_view, const char*>::first);
  return numbered == std::end(numberedWeights) ? value : numbered->second;
}

const char* relativeWeight(std::string_view weight, const char* parentWeight) {
  const std::string word = lowered(weight);
  const bool bolder = word == "bolder";
  if (!bolder && word != "lighter") return nullptr;
  const std::string_view parent = parentWeight ? parentWeight : "normal";
  // litehtml takes its own `bolder` for 600 and `lighter` for 300.
  long from = parent == "bold" ? 700 : parent == "bolder" ? 600 : parent == "lighter" ? 300 : 400;
  if (!parent.empty() && std::isdigit(static_cast<unsigned char>(parent.front()))) {
    from = std::strtol(std::string(parent).c_str(), nullptr, 10);
  }
  if (bolder) return from < 350 ? "0400" : from < 550 ? "0700" : "900";
  return from < 550 ? "0100" : from < 750 ? "0400" : "0700";
}

void restateWeight(litehtml::element& element) {
  const char* weight = element.get_style_property("font-weight", false);
  const char* read = asLitehtmlReadsIt("font-weight", weight);
  if (read != weight) element.add_style(fmt::format("font-weight: {}", read), "");
  // Its own style is read as it sets its font, and so says its weight last.
  if (const char* own = element.get_attr("style")) {
    litehtml::style style;
    style.add(own, nullptr, &element);
    const char* ownWeight = style.get_property("font-weight");
    const char* ownRead = asLitehtmlReadsIt("font-weight", ownWeight);
    if (ownRead != ownWeight) {
      element.set_attr("style", fmt::format("{}; font-weight: {}", own, ownRead).c_str());
    }
  }
}

litehtml::element::ptr makeElement(std::string_view tag, const litehtml::string_map& attributes,
                                   const litehtml::document::ptr& document,
                                   const PageNames* names) {
  if (tag == "style") return std::make_shared<StyleElement>(document, attributes, names);
  if (tag == "html") return std::make_shared<RootElement>(document);
  if (tag == "li") return makeListItem(document);
  if (tag == "link") return std::make_shared<LinkElement>(document);
  return makeBreakingElement(tag, document);
}

std::string_view trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(htmlSpaces);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(htmlSpaces) - start + 1);
}

std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t at = text.find_first_not_of(htmlSpaces); at < text.size();
       at = text.find_first_not_of(htmlSpaces, at)) {
    const std::size_t end = std::min(text.find_first_of(htmlSpaces, at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

std::string lowered(std::string_view text) {
  std::string low(text);
  std::ranges::transform(low, low.begin(),
                         [](unsigned char letter) { return std::tolower(letter); });
  return low;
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

namespace {

bool isNameLetter(char letter) {
  return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_' ||
         letter == '#' || letter == '.' || letter == '\\' ||
         static_cast<unsigned char>(letter) >= 0x80;
}

bool isDigit(char letter) {
  return std::isdigit(static_cast<unsigned char>(letter));
}

/// Where a number that begins here ends; nothing where none does. A number begins where no name
/// goes on, with its sign.
std::optional<std::size_t> endOfNumber(std::string_view css, std::size_t at) {
  std::size_t end = at;
  if ((css[at] == '-' || css[at] == '+') && end + 1 < css.size()) ++end;
  const bool number =
      (isDigit(css[end]) || (css[end] == '.' && end + 1 < css.size() && isDigit(css[end + 1]))) &&
      (at == 0 || !isNameLetter(css[at - 1]));
  if (!number) return std::nullopt;
  while (end < css.size() && (isDigit(css[end]) || css[end] == '.')) ++end;
  return end;
}

/// Whether what has been written so far ends in a `font` shorthand's declaration.
bool inFontShorthand(std::string_view made) {
  const std::size_t start = made.find_last_of(";{");
  const std::string_view declaration =
      trimmed(made.substr(start == std::string_view::npos ? 0 : start + 1));
  return declaration.size() > 4 && g_ascii_strncasecmp(declaration.data(), "font", 4) == 0 &&
         trimmed(declaration.substr(4)).starts_with(':');
}

/// In the `font` shorthand litehtml takes a weight that it does not know by name, 800 or 900, for
/// the size; the faces are regular and bold, so there they are bold.
bool isShorthandWeight(std::string_view css, std::size_t at, std::size_t end,
                       std::string_view made) {
  const auto apart = [&](std::size_t place) {
    return place >= css.size() || std::isspace(static_cast<unsigned char>(css[place])) ||
           css[place] == ':';
  };
  const std::string_view number = css.substr(at, end - at);
  return (number == "800" || number == "900") && apart(at - 1) && apart(end) &&
         inFontShorthand(made);
}

/// The number from `at` to `end`, with its unit, as litehtml is to read it; where it ends.
/// litehtml reads `ex` as pixels. Without the face's own x-height, which the sheet cannot know,
/// CSS takes an ex for half an em, which litehtml reads against the same font size.
std::size_t writeNumber(std::string_view css, std::size_t at, std::size_t end, std::string& made) {
  const std::string_view unit = css.substr(end, 2);
  const bool ex = unit.size() == 2 && (unit[0] | 0x20) == 'e' && (unit[1] | 0x20) == 'x' &&
                  (end + 2 == css.size() || !isNameLetter(css[end + 2]));
  if (ex) {
    made += fmt::format("{}em",
                        std::strtod(std::string(css.substr(at, end - at)).c_str(), nullptr) / 2);
    return end + 2;
  }
  made += isShorthandWeight(css, at, end, made) ? "bold" : css.substr(at, end - at);
  return end;
}

}  // namespace

std::string writtenForLitehtml(std::string_view css) {
  std::string made;
  made.reserve(css.size());
  char quote = 0;
  bool inUrl = false;
  for (std::size_t at = 0; at < css.size();) {
    const char letter = css[at];
    if (quote || inUrl) {
      made += letter;
      if (letter == '\\' && at + 1 < css.size()) {
        made += css[++at];
      } else if (quote ? letter == quote : letter == ')') {
        quote = 0;
        inUrl = false;
      }
      ++at;
      continue;
    }
    if (letter == '"' || letter == '\'') quote = letter;
    inUrl =
        inUrl || (css.substr(at).starts_with("url(") && (at == 0 || !isNameLetter(css[at - 1])));
    const std::optional<std::size_t> number = quote || inUrl ? std::nullopt : endOfNumber(css, at);
    if (!number) {
      made += letter;
      ++at;
      continue;
    }
    at = writeNumber(css, at, *number, made);
  }
  return made;
}

std::vector<std::string> importsOf(std::string_view css) {
  std::vector<std::string> references;
  const auto skipSpace = [&] {
    css.remove_prefix(std::min(css.size(), css.find_first_not_of(htmlSpaces)));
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
      reference = css.substr(0, css.find_first_of(std::string(htmlSpaces) + ")"));
    }
    if (!reference.empty()) references.push_back(std::move(reference));
    skipRule();
  }
  return references;
}

}  // namespace jumblix
