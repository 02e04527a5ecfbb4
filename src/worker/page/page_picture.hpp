#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <cairo.h>

#include "platform/core/geometry.hpp"
#include "platform/display/text_layout.hpp"

namespace jumblix {

class Fonts;
struct Bitmap;

/// A picture of a page, known by what its bytes begin with, whatever its address or its server
/// say: a PNG, a JPEG, a GIF's first frame, a WebP (an animation's first frame) or an SVG
/// drawing. Pixels are decoded once; a drawing is rendered at the size at which it shows.
class PagePicture {
public:
  /// Null for bytes that are none of those, for pixels beyond `maxPixels`, which a header shows
  /// before anything is decoded, or for a drawing that cannot be rendered. A drawing sets its
  /// text in `fonts`, and loads nothing.
  static std::unique_ptr<PagePicture> decode(std::string_view bytes, double maxPixels,
                                             Fonts& fonts);
  ~PagePicture();

  /// In CSS pixels, as a browser sizes an `<img>` of it: a drawing that gives only its shape is
  /// as wide as `available`, and one that gives nothing at all 300x150.
  Size size(double available) const;
  /// The pixels held for it now.
  double pixels() const;
  /// The CSS that a drawing takes before its own, such as the colour of the text about it.
  void setStyle(const std::string& css);
  /// For a place of that many pixels: those decoded, or the drawing rendered to fit. Null where
  /// it cannot be had, or where rendering it would take more than `maxPixels`.
  cairo_surface_t* surfaceFor(Size place, double maxPixels);

  PagePicture(const PagePicture&) = delete;
  PagePicture& operator=(const PagePicture&) = delete;

private:
  struct Drawing;
  PagePicture() = default;

  Held<cairo_surface_t, cairo_surface_destroy> surface_;
  std::unique_ptr<Drawing> drawing_;  ///< Null for pixels.
};

}  // namespace jumblix
