/*
 * Draws the boxes of a laid-out page with Cairo: backgrounds with their colours and pictures,
 * borders, and clips that may have rounded corners. One call of paint() wraps the caller's pixels
 * in a surface, whitens a range of rows, sets `cairo_` and runs the given content. The methods
 * that draw or clip use `cairo_`, so they may be called only while that content runs. They work in
 * the page's own lengths, which the scale set by paint() turns into pixels. Boxes go through
 * addBox(), which only adds to the current path; its caller then clips or fills.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <new>

#include "worker/page/cairo_container.hpp"

namespace jumblix {
namespace {

Rect toRect(const litehtml::position& box) {
  const double x = box.x;
  const double y = box.y;
  return {x, y, x + box.width, y + box.height};
}

/// With the corners rounded as a border of that thickness leaves them inside.
void addBox(cairo_t* cairo, const Rect& box, const litehtml::border_radiuses& radii = {},
            double inset = 0) {
  // An empty box adds nothing to the path: a clip to it alone then hides everything, and a border
  // whose inner box is empty is filled solid.
  if (box.width() <= 0 || box.height() <= 0) return;
  const auto addCorner = [&](int wanted, Point corner, Point inwards, double degrees) {
    // At most half the shorter side, so that neighbouring corners never overlap: a wanted 10 with
    // an inset of 4 gives 6, but only 4 in a box 8 high and 30 wide. A radius of 0 leaves just the
    // corner point, which makes a square box.
    const double radius = std::clamp(wanted - inset, 0.0, std::min(box.width(), box.height()) / 2);
    const Point centre = corner + inwards * radius;
    cairo_arc(cairo, centre.x, centre.y, radius, toRadians(degrees), toRadians(degrees + 90));
  };
  // Keeps the first arc from being joined by a line to a box that is already in the path, as when
  // draw_borders() adds two.
  cairo_new_sub_path(cairo);
  addCorner(radii.top_left_x, {box.left, box.top}, {1, 1}, 180);
  addCorner(radii.top_right_x, {box.right, box.top}, {-1, 1}, 270);
  addCorner(radii.bottom_right_x, {box.right, box.bottom}, {-1, -1}, 0);
  addCorner(radii.bottom_left_x, {box.left, box.bottom}, {1, -1}, 90);
  cairo_close_path(cairo);
}

void drawPicture(cairo_t* cairo, cairo_surface_t* picture, const litehtml::background_paint& at) {
  const Rect tile =
      toRect({at.position_x, at.position_y, at.image_size.width, at.image_size.height});
  if (tile.width() <= 0 || tile.height() <= 0) return;

  const bool both = at.repeat == litehtml::background_repeat_repeat;
  const bool alongX = both || at.repeat == litehtml::background_repeat_repeat_x;
  const bool alongY = both || at.repeat == litehtml::background_repeat_repeat_y;
  const Rect all = toRect(at.clip_box);
  // Added before the translation and scaling below, which would otherwise move it. Where the
  // picture repeats along x alone, this spans the clip box from left to right but keeps the tile's
  // top and bottom.
  addBox(cairo, {alongX ? all.left : tile.left, alongY ? all.top : tile.top,
                 alongX ? all.right : tile.right, alongY ? all.bottom : tile.bottom});
  cairo_translate(cairo, tile.left, tile.top);
  // A picture 200 wide on a tile 50 wide is scaled by 0.25. This has to come before the source is
  // set, which keeps the transformation in force at that moment.
  cairo_scale(cairo, tile.width() / cairo_image_surface_get_width(picture),
              tile.height() / cairo_image_surface_get_height(picture));
  cairo_set_source_surface(cairo, picture, 0, 0);
  // Padding repeats the edge pixels of a single tile, so that the filter does not blend them with
  // transparency.
  cairo_pattern_set_extend(cairo_get_source(cairo),
                           alongX || alongY ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
  cairo_fill(cairo);
}

// Relies on litehtml's order of border styles, in which none and hidden come first.
double thicknessOf(const litehtml::border& border) {
  return border.style > litehtml::border_style_hidden ? border.width : 0;
}

/// Out of memory, Cairo gives up as gently as it can, but the worker is out of it as it would be
/// anywhere else, and ends: the page is left out rather than waited for as one not drawn.
bool drawable(cairo_status_t status) {
  if (status == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
  return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool CairoContainer::paint(std::span<std::uint32_t> canvas, int width, int from, int to,
                           double scale, const std::function<void()>& content) {
  // Rows run from `from` up to but not including `to`: with a width of 800, rows 100 to 200 are
  // the pixels from 80000 up to 160000.
  const auto first = static_cast<std::size_t>(from) * width;
  std::fill(canvas.begin() + static_cast<std::ptrdiff_t>(first),
            canvas.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(to) * width),
            0xFFFFFFFF);
  const int height = static_cast<int>(canvas.size() / width);
  const Held<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(canvas.data()), CAIRO_FORMAT_RGB24, width, height,
      width * static_cast<int>(sizeof(std::uint32_t))));
  const Held<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  // Cairo draws nothing into a surface that it could not make, such as one of too many rows.
  if (!drawable(cairo_status(cairo.get()))) return false;
  cairo_ = cairo.get();
  // On whole pixels, so that what it draws there is what a drawing of the whole would have.
  cairo_rectangle(cairo_, 0, from, width, to - from);
  cairo_clip(cairo_);
  // Set after the clip, whose rows are counted in pixels.
  cairo_scale(cairo_, scale, scale);
  content();
  cairo_ = nullptr;
  // Completes any pending drawing into the canvas before the status is read.
  cairo_surface_finish(surface.get());
  return drawable(cairo_surface_status(surface.get()));
}

void CairoContainer::setColor(const litehtml::web_color& color) {
  cairo_set_source_rgba(cairo_, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                        color.alpha / 255.0);
}

void CairoContainer::load_image(const char* source, const char* base, bool /*redraw*/) {
  resources.picture(source, base);
}

void CairoContainer::get_image_size(const char* source, const char* base, litehtml::size& size) {
  const PagePicture* picture = resources.picture(source, base);
  // A picture that is not to be had measures 0 by 0.
  const Size natural = picture ? picture->size(resources.available) : Size{};
  size.width = static_cast<int>(std::round(natural.width));
  size.height = static_cast<int>(std::round(natural.height));
}

void CairoContainer::draw_background(ID /*target*/, const litehtml::background_paint& background) {
  cairo_save(cairo_);
  // The root's background is not held to its boxes, so its colour fills all the rows being
  // painted. For others the two clips intersect.
  if (!background.is_root) {
    addBox(cairo_, toRect(background.border_box), background.border_radius);
    cairo_clip(cairo_);
    addBox(cairo_, toRect(background.clip_box));
    cairo_clip(cairo_);
  }
  if (background.color.alpha > 0) {
    setColor(background.color);
    cairo_paint(cairo_);
  }
  if (PagePicture* picture =
          resources.picture(background.image.c_str(), background.baseurl.c_str())) {
    // A drawing is rendered at the size of a tile on the screen.
    double width = background.image_size.width;
    double height = background.image_size.height;
    // Includes the scale: a tile 100 wide at a scale of 2 asks for 200 pixels.
    cairo_user_to_device_distance(cairo_, &width, &height);
    if (cairo_surface_t* surface =
            resources.surfaceFor(*picture, {std::abs(width), std::abs(height)})) {
      drawPicture(cairo_, surface, background);
    }
  }
  cairo_restore(cairo_);
}

void CairoContainer::draw_borders(ID /*target*/, const litehtml::borders& borders,
                                  const litehtml::position& box, bool /*root*/) {
  const Rect outer = toRect(box);
  const Rect inner{outer.left + thicknessOf(borders.left), outer.top + thicknessOf(borders.top),
                   outer.right - thicknessOf(borders.right),
                   outer.bottom - thicknessOf(borders.bottom)};
  // Each side is the whole ring, seen through a strip that is as wide as the corners are round.
  const double reach = std::max(borders.radius.top_left_x, borders.radius.bottom_right_x);
  // The strips overlap at the corners, where a later side paints over an earlier one. With a left
  // border of 2 and a reach of 8, the left strip is 10 wide.
  const std::array<std::pair<const litehtml::border&, Rect>, 4> sides{
      {{borders.left, {outer.left, outer.top, inner.left + reach, outer.bottom}},
       {borders.right, {inner.right - reach, outer.top, outer.right, outer.bottom}},
       {borders.top, {outer.left, outer.top, outer.right, inner.top + reach}},
       {borders.bottom, {outer.left, inner.bottom - reach, outer.right, outer.bottom}}}};
  for (const auto& [border, strip] : sides) {
    // A side without thickness must be skipped, or its strip would colour its neighbours' corners.
    if (thicknessOf(border) <= 0) continue;
    cairo_save(cairo_);
    addBox(cairo_, strip);
    cairo_clip(cairo_);
    addBox(cairo_, outer, borders.radius);
    // The even-odd rule leaves this inner box unfilled, so only the ring between the two is
    // painted.
    addBox(cairo_, inner, borders.radius, border.width);
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(border.color);
    cairo_fill(cairo_);
    cairo_restore(cairo_);
  }
}

void CairoContainer::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii,
                              bool validX, bool validY) {
  cairo_save(cairo_);
  // Returns only after the save, so that del_clip() has a state to restore even where nothing was
  // clipped.
  if (!validX || !validY) return;
  addBox(cairo_, toRect(box), radii);
  cairo_clip(cairo_);
}

void CairoContainer::del_clip() {
  cairo_restore(cairo_);
}

}  // namespace jumblix
