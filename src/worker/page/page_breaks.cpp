#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include <litehtml/litehtml.h>
#include <pango/pango.h>

// litehtml's headers of its elements need the whole of it first.
#include <litehtml/el_anchor.h>
#include <litehtml/el_body.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_para.h>
#include <litehtml/el_td.h>
#include <litehtml/el_text.h>

#include "worker/page/page_html.hpp"
#include "worker/page/page_lines.hpp"

namespace jumblix {
namespace {

/// The properties that litehtml and the worker look for in an element's ancestors where its own
/// style has none, and that each of its words asks it for again.
constexpr auto inheritedProperties = std::to_array<std::string_view>({"color",
                                                                      "font-family",
                                                                      "font-weight",
                                                                      "font-style",
                                                                      "text-decoration",
                                                                      "text-align",
                                                                      "text-indent",
                                                                      "text-transform",
                                                                      "white-space",
                                                                      "visibility",
                                                                      "vertical-align",
                                                                      "line-height",
                                                                      "list-style-type",
                                                                      "list-style-position",
                                                                      "list-style-image",
                                                                      "list-style-image-baseurl",
                                                                      "cursor",
                                                                      "border-collapse",
                                                                      "-litehtml-border-spacing-x",
                                                                      "-litehtml-border-spacing-y",
                                                                      "letter-spacing",
                                                                      "word-spacing",
                                                                      "overflow-wrap",
                                                                      "word-wrap"});

std::optional<std::size_t> inheritedIndex(std::string_view property) {
  const auto* found = std::ranges::find(inheritedProperties, property);
  if (found == inheritedProperties.end()) return std::nullopt;
  return static_cast<std::size_t>(found - inheritedProperties.begin());
}

bool hasWide(const std::string& text) {
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    if (static_cast<unsigned char>(*at) >= 0x80 && g_unichar_iswide(g_utf8_get_char(at))) {
      return true;
    }
  }
  return false;
}

/// The words into which a run of words in a row is to be made again, or none to keep it as it is.
using Rewording = std::vector<std::string> (*)(const std::string& text, std::size_t words);

/// Where the Unicode rules for breaking lines allow a break beside a wide letter, such as one of
/// Chinese, Japanese or Korean, and litehtml would not break it. A Latin word stays whole, as it
/// does in a browser.
std::vector<std::string> broken(const std::string& text, std::size_t /*words*/) {
  if (!hasWide(text)) return {};
  const auto chars =
      static_cast<int>(g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size())));
  std::vector<PangoLogAttr> attributes(static_cast<std::size_t>(chars) + 1);
  pango_get_log_attrs(text.c_str(), static_cast<int>(text.size()), -1, pango_language_get_default(),
                      attributes.data(), chars + 1);
  std::vector<std::string> pieces;
  const char* start = text.c_str();
  const char* at = start;
  bool wide = false;  // The letter before `at`.
  for (int index = 0; index < chars; ++index) {
    const bool nowWide = g_unichar_iswide(g_utf8_get_char(at));
    if (index > 0 && attributes[index].is_line_break && (wide || nowWide)) {
      pieces.emplace_back(start, at);
      start = at;
    }
    wide = nowWide;
    at = g_utf8_next_char(at);
  }
  pieces.emplace_back(start, at);
  return pieces;
}

/// Whole again, where the style keeps lines whole, which litehtml would break between Chinese
/// characters all the same.
std::vector<std::string> joined(const std::string& text, std::size_t words) {
  if (words < 2 || !hasWide(text)) return {};
  return {text};
}

bool isWord(const litehtml::element::ptr& child) {
  return !child->is_white_space() && dynamic_cast<const litehtml::el_text*>(child.get());
}

bool keepsLinesWhole(const litehtml::element& element) {
  const litehtml::white_space spaces = element.get_white_space();
  return spaces == litehtml::white_space_nowrap || spaces == litehtml::white_space_pre;
}

/// The children of an element with each run of words in a row made again; nothing where none
/// changed. Words made once the style is known take it at once.
std::optional<litehtml::elements_vector> reworded(litehtml::element& parent,
                                                  const litehtml::elements_vector& children,
                                                  Rewording rewording, bool styled) {
  litehtml::elements_vector made;
  bool changed = false;
  for (auto word = children.begin(); word != children.end();) {
    if (!isWord(*word)) {
      made.push_back(*word++);
      continue;
    }
    const auto end = std::find_if_not(word, children.end(), isWord);
    std::string text;
    for (auto part = word; part != end; ++part) (*part)->get_text(text);
    const std::vector<std::string> words = rewording(text, static_cast<std::size_t>(end - word));
    if (words.empty()) made.insert(made.end(), word, end);
    for (const std::string& each : words) {
      auto piece = std::make_shared<litehtml::el_text>(each.c_str(), parent.get_document());
      piece->parent(parent.shared_from_this());
      if (styled) piece->parse_styles(false);
      made.push_back(std::move(piece));
    }
    changed = changed || !words.empty();
    word = end;
  }
  if (!changed) return {};
  return made;
}

/// The children of a list item are litehtml's to hold, and reached only one by one: those of one
/// that holds only words go at once, and those of another only while few, since each goes in a
/// pass over all.
void rewordListItem(litehtml::element& item, Rewording rewording, bool styled) {
  constexpr std::size_t mostRemoved = 512;
  litehtml::elements_vector children;
  for (int index = 0; index < static_cast<int>(item.get_children_count()); ++index) {
    children.push_back(item.get_child(index));
  }
  const std::optional<litehtml::elements_vector> made = reworded(item, children, rewording, styled);
  if (!made) return;
  const bool onlyWords = std::ranges::all_of(children, [](const litehtml::element::ptr& child) {
    return dynamic_cast<const litehtml::el_text*>(child.get()) != nullptr;
  });
  if (onlyWords) {
    item.clearRecursive();
  } else if (children.size() <= mostRemoved) {
    for (const litehtml::element::ptr& child : children) item.removeChild(child);
  } else {
    return;
  }
  for (const litehtml::element::ptr& child : *made) item.appendChild(child);
}

/// litehtml makes a word of what lies between spaces, except that it makes each Chinese character
/// a word of its own: a line of kana or Hangul does not break, and one may begin with a closing
/// mark. Each element's words in a row are joined and broken again where a browser would break
/// them, before they are measured, and made whole again where the style keeps lines whole; so are
/// those of its list items, which are litehtml's own.
template <class Base>
class BreakingElement : public Spaced<Base> {
public:
  using Spaced<Base>::Spaced;

  void parse_attributes() override {
    reword(broken, false, [](const litehtml::element&) { return true; });
    Base::parse_attributes();
  }
  void parse_styles(bool again) override {
    // Its style is whole from here on, and so are its ancestors'.
    inherited_.fill(&unknown);
    styled_ = true;
    // Before they set their fonts.
    for (const litehtml::element::ptr& child : this->m_children) {
      if (std::string_view(child->get_tagName()) == "li") restateWeight(*child);
    }
    Base::parse_styles(again);
    reword(joined, true, keepsLinesWhole);
  }
  /// Whose font is set by the weight that this gives, and those of its children that inherit it.
  /// What it inherits is looked for through its ancestors once its style is whole, and kept.
  const char* get_style_property(const char* name, bool inherited,
                                 const char* otherwise) const override {
    const std::optional<std::size_t> index =
        inherited && styled_ ? inheritedIndex(name) : std::nullopt;
    if (!index) return lookedUp(name, inherited, otherwise);
    const char*& value = inherited_.at(*index);
    if (value == &unknown) value = lookedUp(name, true, nullptr);
    return value ? value : otherwise;
  }

private:
  /// A weight relative to the parent's is had from that.
  const char* lookedUp(const char* name, bool inherited, const char* otherwise) const {
    if (name[0] == 'f' && std::strcmp(name, "font-weight") == 0) {
      const char* own = this->m_style.get_property(name);
      const litehtml::element::ptr parent = this->parent();
      if (const char* relative = own && parent
                                     ? relativeWeight(own, parent->get_style_property(name, true))
                                     : nullptr) {
        return relative;
      }
    }
    return asLitehtmlReadsIt(name, Base::get_style_property(name, inherited, otherwise));
  }

  /// Where an inherited property has not been looked for.
  static constexpr char unknown = 0;

  mutable std::array<const char*, inheritedProperties.size()> inherited_{};
  bool styled_ = false;

  template <class Applies>
  void reword(Rewording rewording, bool styled, const Applies& applies) {
    if (applies(*this)) {
      if (auto made = reworded(*this, this->m_children, rewording, styled)) {
        this->m_children = std::move(*made);
      }
    }
    for (const litehtml::element::ptr& child : this->m_children) {
      if (std::string_view(child->get_tagName()) == "li" && applies(*child)) {
        rewordListItem(*child, rewording, styled);
      }
    }
  }
};

}  // namespace

litehtml::element::ptr makeBreakingElement(std::string_view tag,
                                           const litehtml::document::ptr& document) {
  // Those that litehtml makes of a class of its own that holds no words, or whose class is not
  // to be had.
  for (const std::string_view own :
       {"br", "img", "table", "tr", "link", "title", "style", "base", "script", "li"}) {
    if (tag == own) return nullptr;
  }
  if (tag == "p") return std::make_shared<BreakingElement<litehtml::el_para>>(document);
  if (tag == "div") return std::make_shared<BreakingElement<litehtml::el_div>>(document);
  if (tag == "a") return std::make_shared<BreakingElement<litehtml::el_anchor>>(document);
  if (tag == "td" || tag == "th") {
    return std::make_shared<BreakingElement<litehtml::el_td>>(document);
  }
  if (tag == "body") return std::make_shared<BreakingElement<litehtml::el_body>>(document);
  if (tag == "font") return std::make_shared<BreakingElement<litehtml::el_font>>(document);
  return std::make_shared<BreakingElement<litehtml::html_tag>>(document);
}

}  // namespace jumblix
