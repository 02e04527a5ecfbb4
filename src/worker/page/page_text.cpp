#include <pango/pangocairo.h>

#include "worker/page/cairo_container.hpp"

namespace jumblix {
namespace {

constexpr int boldWeight = 600;
constexpr double italicSlant = 0.2;

struct PageFont {
  Fonts& fonts;
  TextParams params;
  bool italic;
  unsigned decoration;
  litehtml::font_metrics metrics;
  std::map<std::string, TextLayout> words;  // Every scroll draws them all again.

  PangoLayout* layoutOf(const char* word) {
    const auto [entry, isNew] = words.try_emplace(word);
    params.text = word;
    if (isNew) entry->second = fonts.layOut(params);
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

auto CairoContainer::create_font(const char* /*family*/, int size, int weight,
                                 litehtml::font_style style, unsigned decoration,
                                 litehtml::font_metrics* metrics) -> ID {
  const TextParams params{.font = std::string(weight >= boldWeight ? systemFontBold : systemFont),
                          .fontSize = static_cast<double>(size)};
  auto* font = new PageFont{fonts_, params, style == litehtml::fontStyleItalic, decoration};
  *metrics = font->metrics = measure(*font);
  return reinterpret_cast<ID>(font);
}

void CairoContainer::delete_font(ID font) {
  delete &fontOf(font);
}

int CairoContainer::text_width(const char* text, ID font) {
  PangoLayout* layout = fontOf(font).layoutOf(text);
  int width = 0;
  if (layout) pango_layout_get_size(layout, &width, nullptr);
  return PANGO_PIXELS(width);
}

void CairoContainer::draw_text(ID /*target*/, const char* text, ID id, litehtml::web_color color,
                               const litehtml::position& box) {
  PageFont& font = fontOf(id);
  PangoLayout* layout = font.layoutOf(text);
  if (!layout) return;

  cairo_save(cairo_);
  setColor(color);
  const cairo_matrix_t onBaseline{1,
                                  0,
                                  font.italic ? -italicSlant : 0,
                                  1,
                                  static_cast<double>(box.x),
                                  static_cast<double>(box.y) + font.metrics.ascent};
  cairo_transform(cairo_, &onBaseline);
  cairo_move_to(cairo_, 0, 0);
  pango_cairo_show_layout_line(cairo_, pango_layout_get_line_readonly(layout, 0));
  addDecoration(cairo_, font, box.width);
  cairo_fill(cairo_);
  cairo_restore(cairo_);
}

/// Only bullets come here; litehtml draws numbers as text.
void CairoContainer::draw_list_marker(ID /*target*/, const litehtml::list_marker& marker) {
  const double radius = marker.pos.width / 2.0;
  setColor(marker.color);
  cairo_arc(cairo_, marker.pos.x + radius, marker.pos.y + radius, radius, 0, toRadians(360));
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
