#include <algorithm>
#include <optional>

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

namespace jumblix {
namespace {

/// The pieces of a text between which a line may break and litehtml would not break it, or
/// nothing where there are none: those that the Unicode rules for breaking lines allow beside a
/// wide letter, such as one of Chinese, Japanese or Korean. A Latin word stays whole, as it does
/// in a browser.
std::vector<std::string> piecesOf(const std::string& text) {
  bool anyWide = false;
  for (const char* at = text.c_str(); *at && !anyWide; at = g_utf8_next_char(at)) {
    anyWide = static_cast<unsigned char>(*at) >= 0x80 && g_unichar_iswide(g_utf8_get_char(at));
  }
  if (!anyWide) return {};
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
    const gunichar letter = g_utf8_get_char(at);
    const bool nowWide = g_unichar_iswide(letter);
    if (index > 0 && attributes[index].is_line_break && (wide || nowWide)) {
      pieces.emplace_back(start, at);
      start = at;
    }
    wide = nowWide;
    at = g_utf8_next_char(at);
  }
  if (pieces.empty()) return pieces;
  pieces.emplace_back(start, at);
  return pieces;
}

bool isWord(const litehtml::element::ptr& child) {
  return !child->is_white_space() && dynamic_cast<const litehtml::el_text*>(child.get());
}

/// The children of an element whose style is known, with each run of words joined and broken
/// again; nothing where none changed or the style keeps its lines whole.
std::optional<litehtml::elements_vector> brokenWords(litehtml::element& parent,
                                                     const litehtml::elements_vector& children) {
  const litehtml::white_space spaces = parent.get_white_space();
  if (spaces == litehtml::white_space_nowrap || spaces == litehtml::white_space_pre) return {};
  litehtml::elements_vector broken;
  bool changed = false;
  for (auto word = children.begin(); word != children.end();) {
    if (!isWord(*word)) {
      broken.push_back(*word++);
      continue;
    }
    const auto end = std::find_if_not(word, children.end(), isWord);
    std::string text;
    for (auto part = word; part != end; ++part) (*part)->get_text(text);
    const std::vector<std::string> pieces = piecesOf(text);
    if (pieces.empty()) broken.insert(broken.end(), word, end);
    for (const std::string& piece : pieces) {
      auto made = std::make_shared<litehtml::el_text>(piece.c_str(), parent.get_document());
      made->parent(parent.shared_from_this());
      made->parse_styles(false);
      broken.push_back(std::move(made));
    }
    changed = changed || !pieces.empty();
    word = end;
  }
  if (!changed) return {};
  return broken;
}

/// The children of a list item are litehtml's to hold, and reached only one by one: those of one
/// that holds only words go at once, and those of another only while few, since each goes in a
/// pass over all.
void breakWordsOfListItem(litehtml::element& item) {
  constexpr std::size_t mostRemoved = 512;
  litehtml::elements_vector children;
  for (int index = 0; index < static_cast<int>(item.get_children_count()); ++index) {
    children.push_back(item.get_child(index));
  }
  std::optional<litehtml::elements_vector> broken = brokenWords(item, children);
  if (!broken) return;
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
  for (const litehtml::element::ptr& child : *broken) item.appendChild(child);
}

/// litehtml makes a word of what lies between spaces, except that it makes each Chinese character
/// a word of its own: a line of kana or Hangul does not break, and one may begin with a closing
/// mark. Once its style is known, each element's words in a row are joined and broken again where
/// a browser would break them, unless the style keeps its lines whole; so are those of its list
/// items, which are litehtml's own.
template <class Base>
class BreakingElement : public Base {
public:
  using Base::Base;

  void parse_styles(bool again) override {
    Base::parse_styles(again);
    if (auto broken = brokenWords(*this, this->m_children)) this->m_children = std::move(*broken);
    for (const litehtml::element::ptr& child : this->m_children) {
      if (std::string_view(child->get_tagName()) == "li") breakWordsOfListItem(*child);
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
