#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include <litehtml/litehtml.h>

#include "platform/display/text.hpp"
#include "worker/page/page_resources.hpp"

namespace jumblix {

/// What an element's style adds to the face that litehtml chose for it, and that litehtml does not
/// read itself, in whole pixels.
struct FontVariant {
  int letterSpacing = 0;  ///< After each letter.
  int wordSpacing = 0;    ///< After each space.
  int raise = 0;          ///< The baseline's, up for `vertical-align: super` and down for `sub`.

  bool operator==(const FontVariant&) const = default;
};

/// The half of litehtml's container that measures and draws. Text is set in Liberation Sans, Serif
/// or Mono by the family that the page names, with the game's fonts for the scripts that they
/// lack, and all borders are solid.
class CairoContainer : public litehtml::document_container {
public:
  CairoContainer(Fonts& fonts, const std::string& pageAddress)
      : resources(fonts, pageAddress), fonts_(fonts) {}
  virtual ~CairoContainer() = default;

  PageResources resources;

  /// What litehtml draws during `content`, on white and enlarged by `scale`, into the rows from
  /// `from` to `to` of a picture `width` wide, in Cairo's words; false where Cairo could not.
  [[nodiscard]] bool paint(std::span<std::uint32_t> canvas, int width, int from, int to,
                           double scale, const std::function<void()>& content);

  /// The font `id` as `variant` changes it, which lasts as long as `id` does. Raised, it tells
  /// litehtml that it reaches as much higher or lower, so that the line makes room for it, and
  /// draws its words as much higher.
  litehtml::uint_ptr variantOf(litehtml::uint_ptr id, const FontVariant& variant,
                               litehtml::font_metrics& metrics);

private:
  using ID = litehtml::uint_ptr;

  // In page_text.cpp.
  ID create_font(const char* family, int size, int weight, litehtml::font_style style,
                 unsigned decoration, litehtml::font_metrics* metrics) override;
  void delete_font(ID font) override;
  int text_width(const char* text, ID id) override;
  void draw_text(ID target, const char* text, ID id, litehtml::web_color color,
                 const litehtml::position& box) override;
  void draw_list_marker(ID target, const litehtml::list_marker& marker) override;
  void transform_text(std::string& text, litehtml::text_transform transform) override;
  int pt_to_px(int points) const override { return static_cast<int>(points * (4.0 / 3)); }
  int get_default_font_size() const override { return 16; }
  const char* get_default_font_name() const override { return "sans-serif"; }

  // In page_boxes.cpp.
  void load_image(const char* source, const char* base, bool redraw) override;
  void get_image_size(const char* source, const char* base, litehtml::size& size) override;
  void draw_background(ID target, const litehtml::background_paint& background) override;
  void draw_borders(ID target, const litehtml::borders& borders, const litehtml::position& box,
                    bool root) override;
  void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool validX,
                bool validY) override;
  void del_clip() override;

  void setColor(const litehtml::web_color& color);

  Fonts& fonts_;
  std::map<ID, std::vector<ID>> variants_;  ///< Of each font that has any.
  cairo_t* cairo_ = nullptr;                // During `paint`.
};

}  // namespace jumblix
