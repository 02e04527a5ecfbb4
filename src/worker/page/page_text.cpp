#include <array>
#include <cmath>
#include <cstring>

#include <pango/pangocairo.h>

#include "worker/page/cairo_container.hpp"

namespace jumblix {
namespace {

/// The weight from which a page's text is drawn in the bold face, the nearer of the two that the
/// fonts have.
constexpr int boldWeight = 600;

/// A browser's size for text whose family is only `monospace`, against the 16 of the others.
constexpr double monospaceShrink = 13.0 / 16;

/// The generic families, the faces that pages name most, and the Liberation faces that have their
/// widths, by the face that stands in for them. The first of a page's families that is one of these
/// decides; where none is, the text is set in the sans-serif that a phone's browser sets it in.
constexpr auto knownFamilies = std::to_array<std::pair<std::string_view, PageFamily>>({
    {"sans-serif", PageFamily::sansSerif},
    {"serif", PageFamily::serif},
    {"monospace", PageFamily::monospace},
    {"system-ui", PageFamily::sansSerif},
    {"cursive", PageFamily::sansSerif},
    {"fantasy", PageFamily::sansSerif},
    {"arial", PageFamily::sansSerif},
    {"helvetica", PageFamily::sansSerif},
    {"helvetica neue", PageFamily::sansSerif},
    {"verdana", PageFamily::sansSerif},
    {"liberation sans", PageFamily::sansSerif},
    {"arimo", PageFamily::sansSerif},
    {"times", PageFamily::serif},
    {"times new roman", PageFamily::serif},
    {"georgia", PageFamily::serif},
    {"liberation serif", PageFamily::serif},
    {"tinos", PageFamily::serif},
    {"courier", PageFamily::monospace},
    {"courier new", PageFamily::monospace},
    {"consolas", PageFamily::monospace},
    {"menlo", PageFamily::monospace},
    {"monaco", PageFamily::monospace},
    {"liberation mono", PageFamily::monospace},
    {"cousine", PageFamily::monospace},
    {"dejavu sans mono", PageFamily::monospace},
    {"sfmono-regular", PageFamily::monospace},
    {"lucida console", PageFamily::monospace},
    {"source code pro", PageFamily::monospace},
    {"ubuntu mono", PageFamily::monospace},
    {"noto sans mono", PageFamily::monospace},
});

/// The page's families one by one, unquoted and in lower case.
std::vector<std::string> familiesOf(std::string_view list) {
  std::vector<std::string> families;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    std::string family(list.substr(start, end - start));
    const Held<char, g_free> lower(g_ascii_strdown(family.c_str(), -1));
    family = lower.get();
    const std::size_t first = family.find_first_not_of(" \t\n\"'");
    const std::size_t last = family.find_last_not_of(" \t\n\"'");
    families.push_back(first == std::string::npos ? "" : family.substr(first, last - first + 1));
    start = end + 1;
  }
  return families;
}

PageFamily familyOf(const std::vector<std::string>& families) {
  for (const std::string& family : families) {
    const auto known =
        std::ranges::find(knownFamilies, family, &std::pair<std::string_view, PageFamily>::first);
    if (known != knownFamilies.end()) return known->second;
  }
  return PageFamily::sansSerif;
}

struct PageFont {
  Fonts& fonts;
  TextParams params;
  unsigned decoration;
  litehtml::font_metrics metrics;
  std::map<std::string, TextLayout> words;  // Every scroll draws them all again.
  /// Added to each letter of a monospace face, in Pango's units, so that every letter takes a
  /// whole number of pixels: litehtml places each word on a whole pixel, and columns of code would
  /// otherwise fall out of line.
  int letterSpacing = 0;
  /// What the page's style asks of the element beyond its face.
  FontVariant variant;

  PangoLayout* layoutOf(const char* word) {
    const auto [entry, isNew] = words.try_emplace(word);
    params.text = word;
    const int spacing = letterSpacing + variant.letterSpacing * PANGO_SCALE;
    if (isNew) {
      entry->second = fonts.layOut(params);
      if (spacing != 0 && entry->second.pango) {
        const Held<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing));
        pango_layout_set_attributes(entry->second.pango.get(), attributes.get());
      }
    }
    return entry->second.pango.get();
  }
};

PageFont& fontOf(litehtml::uint_ptr id) {
  return *reinterpret_cast<PageFont*>(id);  // NOLINT(performance-no-int-to-ptr)
}

litehtml::font_metrics measure(PageFont& font) {
  litehtml::font_metrics metrics;
  if (PangoLayout* sample = font.layoutOf("x")) {
    PangoRectangle ink;
    PangoRectangle line;
    pango_layout_get_pixel_extents(sample, &ink, &line);
    metrics.height = line.height;
    metrics.ascent = PANGO_PIXELS(pango_layout_get_baseline(sample));
    metrics.descent = metrics.height - metrics.ascent;
    metrics.x_height = ink.height;
  }
  metrics.draw_spaces = font.decoration != litehtml::font_decoration_none;
  return metrics;
}

/// With the origin on the baseline.
void addDecoration(cairo_t* cairo, const PageFont& font, double width) {
  const double thickness = font.params.fontSize / 14;
  const auto addLine = [&](unsigned kind, double y) {
    if (font.decoration & kind) cairo_rectangle(cairo, 0, y, width, thickness);
  };
  addLine(litehtml::font_decoration_underline, 2 * thickness);
  addLine(litehtml::font_decoration_linethrough, -font.metrics.x_height / 2.0);
  addLine(litehtml::font_decoration_overline, -font.metrics.ascent);
}

}  // namespace

auto CairoContainer::create_font(const char* family, int size, int weight,
                                 litehtml::font_style style, unsigned decoration,
                                 litehtml::font_metrics* metrics) -> ID {
  const std::vector<std::string> families = familiesOf(family ? family : "");
  const PageFamily kind = familyOf(families);
  const bool monospace = kind == PageFamily::monospace;
  TextParams params{
      .font = pageFont(kind, weight >= boldWeight, style == litehtml::fontStyleItalic),
      .fontSize = static_cast<double>(size)};
  if (families == std::vector<std::string>{"monospace"}) {
    params.fontSize = std::round(size * monospaceShrink);
  }
  auto* font = new PageFont{fonts_, params, decoration};
  if (PangoLayout* letter = monospace ? font->layoutOf("0") : nullptr) {
    int advance = 0;
    pango_layout_get_size(letter, &advance, nullptr);
    font->letterSpacing = PANGO_PIXELS(advance) * PANGO_SCALE - advance;
    font->words.clear();
  }
  *metrics = font->metrics = measure(*font);
  return reinterpret_cast<ID>(font);
}

auto CairoContainer::variantOf(ID id, const FontVariant& variant, litehtml::font_metrics& metrics)
    -> ID {
  std::vector<ID>& made = variants_[id];
  const auto known = std::ranges::find(made, variant, [](ID each) { return fontOf(each).variant; });
  if (known != made.end()) {
    metrics = fontOf(*known).metrics;
    return *known;
  }
  const PageFont& base = fontOf(id);
  auto* font = new PageFont{base.fonts, base.params, base.decoration};
  font->letterSpacing = base.letterSpacing;
  font->variant = variant;
  font->metrics = base.metrics;
  font->metrics.ascent += std::max(variant.raise, 0);
  font->metrics.descent += std::max(-variant.raise, 0);
  font->metrics.height += std::abs(variant.raise);
  metrics = font->metrics;
  made.push_back(reinterpret_cast<ID>(font));
  return made.back();
}

void CairoContainer::delete_font(ID font) {
  if (const auto made = variants_.find(font); made != variants_.end()) {
    for (const ID variant : made->second) delete &fontOf(variant);
    variants_.erase(made);
  }
  delete &fontOf(font);
}

int CairoContainer::text_width(const char* text, ID id) {
  PageFont& font = fontOf(id);
  PangoLayout* layout = font.layoutOf(text);
  int width = 0;
  if (layout) pango_layout_get_size(layout, &width, nullptr);
  // Pango spaces the letters only between them, where CSS spaces each letter from the next.
  const int trailing = *text ? font.variant.letterSpacing : 0;
  const auto spaces = std::count(text, text + std::strlen(text), ' ');
  return PANGO_PIXELS(width) + trailing + font.variant.wordSpacing * static_cast<int>(spaces);
}

void CairoContainer::draw_text(ID /*target*/, const char* text, ID id, litehtml::web_color color,
                               const litehtml::position& box) {
  PageFont& font = fontOf(id);
  PangoLayout* layout = font.layoutOf(text);
  if (!layout) return;

  cairo_save(cairo_);
  setColor(color);
  // A raised word reaches as much higher than its face, and a lowered one lower.
  cairo_translate(cairo_, box.x, box.y + font.metrics.ascent - font.variant.raise);
  cairo_move_to(cairo_, 0, 0);
  pango_cairo_show_layout_line(cairo_, pango_layout_get_line_readonly(layout, 0));
  addDecoration(cairo_, font, box.width);
  cairo_fill(cairo_);
  cairo_restore(cairo_);
}

/// Only bullets come here, in their box; numbers are drawn as text.
void CairoContainer::draw_list_marker(ID /*target*/, const litehtml::list_marker& marker) {
  const litehtml::position& box = marker.pos;
  setColor(marker.color);
  if (marker.marker_type == litehtml::list_style_type_square) {
    cairo_rectangle(cairo_, box.x, box.y, box.width, box.height);
    cairo_fill(cairo_);
    return;
  }
  const double radius = box.width / 2.0;
  if (marker.marker_type == litehtml::list_style_type_circle) {
    // A ring of one pixel, as browsers draw it, within the box.
    cairo_arc(cairo_, box.x + radius, box.y + radius, radius - 0.5, 0, toRadians(360));
    cairo_set_line_width(cairo_, 1);
    cairo_stroke(cairo_);
    return;
  }
  cairo_arc(cairo_, box.x + radius, box.y + radius, radius, 0, toRadians(360));
  cairo_fill(cairo_);
}

void CairoContainer::transform_text(std::string& text, litehtml::text_transform transform) {
  if (text.empty() || !g_utf8_validate(text.c_str(), -1, nullptr)) return;
  const auto change =
      transform == litehtml::text_transform_lowercase ? g_utf8_strdown : g_utf8_strup;
  const std::size_t length = transform == litehtml::text_transform_capitalize
                                 ? g_utf8_offset_to_pointer(text.c_str(), 1) - text.c_str()
                                 : text.size();
  const Held<char, g_free> changed(change(text.c_str(), static_cast<gssize>(length)));
  text.replace(0, length, changed.get());
}

}  // namespace jumblix
