#include "worker/page/page_lines.hpp"

#include <algorithm>
#include <string_view>

#include <glib.h>
// litehtml's headers of its elements need the whole of it first.
#include <litehtml/el_text.h>
#include <litehtml/num_cvt.h>

namespace jumblix {
namespace {

/// Beyond what pages use, and within what litehtml can add up along a line of a whole page.
constexpr int mostSpacing = 1000;

/// A spacing in whole pixels, for a property whose keyword means none.
int spacingOf(const litehtml::element& element, const char* value) {
  litehtml::css_length length;
  length.fromString(value, "normal");
  if (length.is_predefined()) return 0;
  return std::clamp(element.get_document()->cvt_units(length, element.get_font_size()),
                    -mostSpacing, mostSpacing);
}

bool breaksAnywhere(std::string_view value) {
  return value == "anywhere" || value == "break-word";
}

/// As its style says while litehtml reads its font, before it reads its display.
bool isInline(const litehtml::element& element) {
  return std::string_view(element.get_style_property("display", false, "inline")) == "inline";
}

/// What the element inherits: from an element of the worker's own, what that has made of its
/// style, and else what the style sheets give, which costs a look through all its ancestors.
LineStyle inheritedStyle(const litehtml::element& element) {
  const litehtml::element::ptr parent = element.parent();
  if (!parent) return {};
  if (const auto* lines = dynamic_cast<const Lines*>(parent.get())) {
    LineStyle style = lines->lineStyle();
    // Raised words raise what lies in them on the same line, and nothing else.
    const bool onItsLine = parent->get_display() == litehtml::display_inline && isInline(element);
    if (!onItsLine) style.variant.raise = 0;
    return style;
  }
  LineStyle style;
  for (const auto& [property, spacing] : {std::pair{"letter-spacing", &FontVariant::letterSpacing},
                                          std::pair{"word-spacing", &FontVariant::wordSpacing}}) {
    if (const char* value = parent->get_style_property(property, true, nullptr)) {
      style.variant.*spacing = spacingOf(*parent, value);
    }
  }
  for (const char* property : {"overflow-wrap", "word-wrap"}) {
    const char* value = parent->get_style_property(property, true, nullptr);
    style.breaksAnywhere = style.breaksAnywhere || (value && breaksAnywhere(value));
  }
  return style;
}

/// Each piece as long as fits in `width`, and a letter at least; measured in `font`. The letters of
/// a piece are looked at as they are needed, so that a long word costs what its pieces do.
std::vector<std::string> piecesOf(const std::string& word, int width, litehtml::uint_ptr font,
                                  litehtml::document_container& container) {
  std::vector<std::string> pieces;
  const char* const end = word.c_str() + word.size();
  for (const char* start = word.c_str(); start < end;) {
    const auto fits = [&](const char* to) {
      return container.text_width(std::string(start, to).c_str(), font) <= width;
    };
    std::vector<const char*> ends{g_utf8_next_char(start)};
    const auto extend = [&](std::size_t count) {
      while (ends.size() < count && ends.back() < end) {
        ends.push_back(g_utf8_next_char(ends.back()));
      }
    };
    // Twice as many letters until they no longer fit, then halving between the two.
    std::size_t low = 0;
    std::size_t high = 0;
    while (ends[high] < end && fits(ends[high])) {
      low = high;
      extend(2 * ends.size());
      high = ends.size() - 1;
    }
    if (fits(ends[high])) low = high;
    while (low + 1 < high) {
      const std::size_t middle = (low + high) / 2;
      (fits(ends[middle]) ? low : high) = middle;
    }
    pieces.emplace_back(start, ends[low]);
    start = ends[low];
  }
  return pieces;
}

litehtml::elements_vector itemsOf(litehtml::box& box) {
  litehtml::elements_vector items;
  box.get_elements(items);
  return items;
}

bool isContent(const litehtml::element::ptr& item) {
  return !item->skip() && !item->is_white_space();
}

/// The right edge of the line at its top, within what floats leave.
int lineRight(litehtml::element& block, const litehtml::box& line) {
  return block.get_line_right(line.top(), block.get_position().width);
}

}  // namespace

LineStyle lineStyleOf(const litehtml::element& element, const litehtml::style& own) {
  LineStyle style = inheritedStyle(element);
  const auto ownValue = [&](const char* property) -> const char* {
    const char* value = own.get_property(property);
    return value && std::string_view(value) != "inherit" ? value : nullptr;
  };
  if (const char* value = ownValue("letter-spacing")) {
    style.variant.letterSpacing = spacingOf(element, value);
  }
  if (const char* value = ownValue("word-spacing")) {
    style.variant.wordSpacing = spacingOf(element, value);
  }
  for (const char* property : {"overflow-wrap", "word-wrap"}) {
    if (const char* value = ownValue(property)) style.breaksAnywhere = breaksAnywhere(value);
  }
  // As browsers shift them, by the font size of what the element lies in.
  if (const char* value = ownValue("vertical-align"); value && isInline(element)) {
    const litehtml::element::ptr parent = element.parent();
    const int size = parent ? parent->get_font_size() : element.get_font_size();
    const std::string_view align = value;
    if (align == "super") style.variant.raise += size / 3 + 1;
    if (align == "sub") style.variant.raise -= size / 5 + 1;
  }
  return style;
}

std::optional<int> firstBaselineOf(const litehtml::box::vector& boxes) {
  for (const litehtml::box::ptr& box : boxes) {
    const litehtml::elements_vector items = itemsOf(*box);
    if (box->get_type() == litehtml::box_line) {
      if (box->height() <= 0 || std::ranges::none_of(items, isContent)) continue;
      // Words lie on the baseline whatever else is in the line, each by its ascent.
      for (const litehtml::element::ptr& item : items) {
        if (!isContent(item) || item->get_display() != litehtml::display_inline_text) continue;
        litehtml::font_metrics metrics;
        item->get_font(&metrics);
        return item->get_position().y + metrics.ascent;
      }
      return box->bottom() - box->baseline();
    }
    for (const litehtml::element::ptr& item : items) {
      if (auto* lines = dynamic_cast<Lines*>(item.get())) {
        if (const std::optional<int> baseline = lines->firstBaseline()) {
          return item->get_position().y + *baseline;
        }
      }
    }
  }
  return std::nullopt;
}

void justify(litehtml::element& block, const litehtml::box::vector& boxes) {
  const litehtml::white_space spaces = block.get_white_space();
  if (spaces == litehtml::white_space_pre || spaces == litehtml::white_space_nowrap) return;
  for (std::size_t index = 0; index + 1 < boxes.size(); ++index) {
    litehtml::box& line = *boxes[index];
    litehtml::box& next = *boxes[index + 1];
    if (line.get_type() != litehtml::box_line || next.get_type() != litehtml::box_line) continue;
    // One that a break ends is a paragraph's last line.
    const litehtml::elements_vector following = itemsOf(next);
    if (!following.empty() && following.front()->is_break()) continue;

    const litehtml::elements_vector items = itemsOf(line);
    const auto first = std::ranges::find_if(items, isContent);
    const auto last = std::ranges::find_if(items.rbegin(), items.rend(), isContent).base();
    if (first >= last) continue;
    const auto gaps = std::count_if(first, last, [](const litehtml::element::ptr& item) {
      return !item->skip() && item->is_white_space();
    });
    const int slack = lineRight(block, line) - line.left() - line.width();
    if (gaps == 0 || slack <= 0) continue;
    int shift = 0;
    std::ptrdiff_t gap = 0;
    for (auto item = first; item != last; ++item) {
      (*item)->get_position().x += shift;
      if ((*item)->skip() || !(*item)->is_white_space()) continue;
      // Spread evenly, the pixels left over one to a space.
      const int wider = static_cast<int>(slack * (gap + 1) / gaps - slack * gap / gaps);
      (*item)->get_position().width += wider;
      shift += wider;
      ++gap;
    }
  }
}

std::vector<BrokenWord> breakOverflowingWords(litehtml::element& block,
                                              const litehtml::box::vector& boxes) {
  std::vector<BrokenWord> broken;
  litehtml::document_container& container = *block.get_document()->container();
  for (const litehtml::box::ptr& box : boxes) {
    if (box->get_type() != litehtml::box_line) continue;
    const int width = lineRight(block, *box) - box->left();
    if (box->width() <= width || width <= 0) continue;
    for (const litehtml::element::ptr& item : itemsOf(*box)) {
      if (!isContent(item) || item->width() <= width) continue;
      const litehtml::element::ptr parent = item->parent();
      auto* holder = dynamic_cast<Lines*>(parent.get());
      if (!holder || !holder->lineStyle().breaksAnywhere ||
          !dynamic_cast<litehtml::el_text*>(item.get())) {
        continue;
      }
      std::string text;
      item->get_text(text);
      litehtml::elements_vector pieces;
      for (const std::string& piece : piecesOf(text, width, item->get_font(), container)) {
        auto made = std::make_shared<litehtml::el_text>(piece.c_str(), block.get_document());
        made->parent(parent);
        made->parse_styles(false);
        pieces.push_back(std::move(made));
      }
      if (pieces.size() < 2) continue;
      holder->replaceChildren({item}, pieces);
      broken.push_back({holder, {item}, std::move(pieces)});
    }
  }
  return broken;
}

namespace {

/// Its number, by the kind of marker, where that kind writes one at all: those whose letters
/// litehtml does not know are decimal, as CSS falls back to decimal.
std::string markerText(litehtml::list_style_type type, int number) {
  using enum litehtml::list_style_type;
  std::string text;
  switch (type) {
    case list_style_type_none:
    case list_style_type_disc:
    case list_style_type_circle:
    case list_style_type_square: return "";
    case list_style_type_decimal_leading_zero:
      text = std::to_string(number);
      if (number >= 0 && number < 10) text.insert(0, "0");
      return text + ".";
    case list_style_type_lower_alpha:
    case list_style_type_lower_latin: text = litehtml::num_cvt::to_latin_lower(number); break;
    case list_style_type_upper_alpha:
    case list_style_type_upper_latin: text = litehtml::num_cvt::to_latin_upper(number); break;
    case list_style_type_lower_greek: text = litehtml::num_cvt::to_greek_lower(number); break;
    case list_style_type_lower_roman:
    case list_style_type_upper_roman:
      // Roman numerals count from 1 to 3999.
      if (number < 1 || number > 3999) break;
      text = type == list_style_type_lower_roman ? litehtml::num_cvt::to_roman_lower(number)
                                                 : litehtml::num_cvt::to_roman_upper(number);
      break;
    default: break;
  }
  return (text.empty() ? std::to_string(number) : text) + ".";
}

int numberOf(const char* value, int otherwise) {
  if (!value) return otherwise;
  char* end = nullptr;
  const long number = std::strtol(value, &end, 10);
  if (end == value) return otherwise;
  return static_cast<int>(std::clamp<long>(number, -1'000'000'000, 1'000'000'000));
}

class ListItem final : public Spaced<litehtml::html_tag> {
public:
  using Spaced::Spaced;

  void draw(litehtml::uint_ptr target, int x, int y, const litehtml::position* clip) override {
    const litehtml::list_style_type type = m_list_style_type;
    if (m_display != litehtml::display_list_item || type == litehtml::list_style_type_none) {
      html_tag::draw(target, x, y, clip);
      return;
    }
    // Its background without litehtml's marker, which stands at the top of the item.
    m_list_style_type = litehtml::list_style_type_none;
    html_tag::draw(target, x, y, clip);
    m_list_style_type = type;
    drawMarker(target, x + m_pos.x, y + m_pos.y);
  }

private:
  /// With `left` and `top` those of its content.
  void drawMarker(litehtml::uint_ptr target, int left, int top) {
    litehtml::document_container& container = *get_document()->container();
    litehtml::list_marker marker;
    litehtml::font_metrics metrics;
    marker.font = get_font(&metrics);
    marker.marker_type = m_list_style_type;
    marker.color = get_color("color", true, litehtml::web_color(0, 0, 0));
    marker.baseurl = nullptr;
    marker.index = number();
    // Without a line of its own, as though it had one at its top.
    const int baseline =
        top + firstBaseline().value_or((line_height() - metrics.height) / 2 + metrics.ascent);
    const bool outside = m_list_style_position == litehtml::list_style_position_outside;
    const int size = get_font_size();
    const std::string text = markerText(m_list_style_type, marker.index);
    if (text.empty()) {
      const int side = size - size * 2 / 3;
      marker.pos = {outside ? left - size : left, baseline - metrics.x_height / 2 - side / 2, side,
                    side};
      container.draw_list_marker(target, marker);
      return;
    }
    // Its number ends a space before the item's text.
    const int width = container.text_width(text.c_str(), marker.font);
    const int space = container.text_width(" ", marker.font);
    const int x = outside ? left - space - width : left;
    container.draw_text(target, text.c_str(), marker.font, marker.color,
                        {x, baseline - metrics.ascent, width, metrics.height});
  }

  /// As the list counts its items: from its `start`, or from an item's `value`.
  int number() {
    if (number_) return *number_;
    number_ = 1;
    const litehtml::element::ptr list = parent();
    if (!list) return *number_;
    int next = numberOf(list->get_attr("start"), 1);
    for (int index = 0; index < static_cast<int>(list->get_children_count()); ++index) {
      auto* item = dynamic_cast<ListItem*>(list->get_child(index).get());
      if (!item) continue;
      next = numberOf(item->get_attr("value"), next);
      item->number_ = next++;
    }
    return *number_;
  }

  std::optional<int> number_;
};

}  // namespace

litehtml::element::ptr makeListItem(const litehtml::document::ptr& document) {
  return std::make_shared<ListItem>(document);
}

}  // namespace jumblix
