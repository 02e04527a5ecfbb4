/*
 * Draws paths, text and images with cairo straight into the pixels of an image, which must
 * therefore outlive its canvas. Operator, clip and matrix are saved and put back around a
 * callback, so they do not leak into later drawing. Layers and shades are recorded as cairo groups
 * and then painted as one pattern. A shade is a full sheet of colour from which the shape, moved
 * towards the light, has been cut out.
 */
#include "content/picture/canvas.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <pango/pangocairo.h>

namespace jumblix::content {
namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// cairo_set_source takes a reference of its own, so this handle may go as soon as the source is
// set.
Pattern owned(cairo_pattern_t* pattern) {
  return {pattern, cairo_pattern_destroy};
}

// Cairo has no read-only surfaces; it does not write to one that is used as a source.
Surface surfaceOf(const Image& image) {
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels().data()));
  return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, image.width(),
                                              image.height(), image.width() * 4),
          cairo_surface_destroy};
}

Pattern withStops(cairo_pattern_t* gradient, Color first, Color last) {
  cairo_pattern_add_color_stop_rgba(gradient, 0, first.red, first.green, first.blue, first.alpha);
  cairo_pattern_add_color_stop_rgba(gradient, 1, last.red, last.green, last.blue, last.alpha);
  return owned(gradient);
}

Pattern patternOf(Color c) {
  return owned(cairo_pattern_create_rgba(c.red, c.green, c.blue, c.alpha));
}

Pattern patternOf(const LinearGradient& g) {
  return withStops(cairo_pattern_create_linear(g.from.x, g.from.y, g.to.x, g.to.y), g.fromColor,
                   g.toColor);
}

Pattern patternOf(const RadialGradient& g) {
  const auto [x, y] = g.centre;
  return withStops(cairo_pattern_create_radial(x, y, 0, x, y, g.radius), g.inner, g.outer);
}

class SavedState {
public:
  explicit SavedState(cairo_t* cairo) : cairo_(cairo) { cairo_save(cairo); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;
  ~SavedState() { cairo_restore(cairo_); }

private:
  cairo_t* cairo_;
};

Pattern record(cairo_t* cairo, const Canvas::Drawing& drawing) {
  cairo_push_group(cairo);
  // A group inherits the operator, and an inherited ATOP would draw nothing on the empty group.
  cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
  drawing();
  return owned(cairo_pop_group(cairo));
}

/// Lays the shade on what is drawn, except where `lit` draws.
void shadeExcept(cairo_t* cairo, const Canvas::Drawing& lit) {
  const Pattern shadow = record(cairo, [&] {
    cairo_set_source(cairo, patternOf(palette::plum.withAlpha(shadeStrength)).get());
    cairo_paint(cairo);
    // From here on, drawing removes shade: the alpha of what is drawn counts, not its colour.
    cairo_set_operator(cairo, CAIRO_OPERATOR_DEST_OUT);
    lit();
  });
  const SavedState saved(cairo);
  // ATOP leaves empty places empty, so the shade does not spill past what is drawn.
  cairo_set_operator(cairo, CAIRO_OPERATOR_ATOP);
  cairo_set_source(cairo, shadow.get());
  cairo_paint(cairo);
}

/// Layers are as large as the clip, so a tight one makes them cheap. Whole pixels keep it sharp.
void confineTo(cairo_t* cairo, const Path& path) {
  const Box pixels = rectangle(path.bounds())
                         .mapped([cairo](Point p) {
                           cairo_user_to_device(cairo, &p.x, &p.y);
                           return p;
                         })
                         .bounds()
                         .grown(4);
  cairo_matrix_t matrix;
  cairo_get_matrix(cairo, &matrix);
  // The rectangle is in pixels already, so the matrix is set aside for it. The clip stays until
  // the caller's saved state is restored.
  cairo_identity_matrix(cairo);
  cairo_rectangle(cairo, std::floor(pixels.x), std::floor(pixels.y), std::ceil(pixels.width),
                  std::ceil(pixels.height));
  cairo_clip(cairo);
  cairo_set_matrix(cairo, &matrix);
}

}  // namespace

// The shorter side decides: 100 by 200 gives 9 and 7.2, while 10 by 10 is raised to 1.5 and 1.2,
// and 400 by 400 is held at 26 and 20.8.
Point shadeDepth(Box bounds) {
  const double depth = std::clamp(0.09 * std::min(bounds.width, bounds.height), 1.5, 26.0);
  return {depth, depth * 0.8};
}

Canvas::Canvas(Image& target) : cairo_(cairo_create(surfaceOf(target).get())) {
  cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cairo_);
}

void Canvas::paint(const Paint& paint) {
  use(paint);
  cairo_paint(cairo_);
}

void Canvas::fill(const Path& path, const Paint& paint) {
  trace(path);
  use(paint);
  cairo_fill(cairo_);
}

void Canvas::stroke(const Path& path, const Paint& paint, double width) {
  trace(path);
  use(paint);
  cairo_set_line_width(cairo_, width);
  cairo_stroke(cairo_);
}

void Canvas::erase(const Path& path) {
  const SavedState saved(cairo_);
  cairo_set_operator(cairo_, CAIRO_OPERATOR_DEST_OUT);
  fill(path, palette::black);
}

void Canvas::text(const std::string& text, Point at, const TextStyle& style) {
  PangoLayout* layout = pango_cairo_create_layout(cairo_);
  PangoFontDescription* font = pango_font_description_from_string(style.font.c_str());
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, text.c_str(), -1);
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  // With a width of 200 and an anchorX of 0.5, text at x 300 starts at 200.
  cairo_move_to(cairo_, at.x - width * style.anchorX, at.y - height / 2.0);
  // As outlines, so that the machine's hinting settings have no say.
  pango_cairo_layout_path(cairo_, layout);
  g_object_unref(layout);
  use(style.color);
  cairo_fill(cairo_);
}

void Canvas::image(const Image& image, Box into) {
  // An image 200 wide in a box 50 wide is scaled by 0.25. Leaving placed also restores the old
  // source, so the canvas keeps no hold on this image's pixels.
  placed({.at = {into.x, into.y},
          .xScale = into.width / image.width(),
          .yScale = into.height / image.height()},
         [&] {
           cairo_set_source_surface(cairo_, surfaceOf(image).get(), 0, 0);
           // Repeats the edge pixels, so that scaling does not blend the border with transparency.
           cairo_pattern_set_extend(cairo_get_source(cairo_), CAIRO_EXTEND_PAD);
           cairo_rectangle(cairo_, 0, 0, image.width(), image.height());
           cairo_fill(cairo_);
         });
}

void Canvas::shaded(const Path& path, const Paint& paint, std::optional<Point> depth,
                    const Drawing& details) {
  const Path lit = path.moved(towardsLight(depth ? *depth : shadeDepth(path.bounds())));
  const SavedState saved(cairo_);
  confineTo(cairo_, path);
  // The layer keeps details and shade off whatever lies behind the shape. The shade comes last
  // because it has to cover the details.
  layer(1, [&] {
    fill(path, paint);
    if (details) atop(details);
    shadeExcept(cairo_, [&] { fill(lit, palette::black); });
  });
}

void Canvas::shadedTogether(Point depth, const Drawing& drawing) {
  const Pattern body = record(cairo_, drawing);
  const auto paintBody = [&] {
    // Set anew for each painting, because cairo ties a pattern to the matrix in force at that
    // moment; the second time, that matrix is moved towards the light.
    cairo_set_source(cairo_, body.get());
    cairo_paint(cairo_);
  };
  layer(1, [&] {
    paintBody();
    shadeExcept(cairo_, [&] { placed({.at = towardsLight(depth)}, paintBody); });
  });
}

void Canvas::placed(const Placement& placement, const Drawing& drawing) {
  const double xScale = placement.scale * placement.xScale;
  const double yScale = placement.scale * placement.yScale;
  if (std::abs(xScale * yScale) < 1e-9) return;  // Cairo never recovers from a flat matrix
  const SavedState saved(cairo_);
  // Points are scaled first, then turned, then moved: with a scale of 2, a rotation of 90 and a
  // position of (10, 0), the point (1, 0) lands on (10, 2).
  cairo_translate(cairo_, placement.at.x, placement.at.y);
  cairo_rotate(cairo_, radians(placement.rotation));
  cairo_scale(cairo_, xScale, yScale);
  drawing();
}

void Canvas::clipped(const Path& path, const Drawing& drawing) {
  const SavedState saved(cairo_);
  trace(path);
  cairo_clip(cairo_);
  drawing();
}

void Canvas::layer(double alpha, const Drawing& drawing) {
  // The group is blended once, so overlapping shapes do not show through each other when faded.
  // The operator outside still applies, so a layer within atop stays on what is there.
  cairo_set_source(cairo_, record(cairo_, drawing).get());
  cairo_paint_with_alpha(cairo_, alpha);
}

void Canvas::atop(const Drawing& drawing) {
  const SavedState saved(cairo_);
  cairo_set_operator(cairo_, CAIRO_OPERATOR_ATOP);
  drawing();
}

// On a turned canvas this is the box around the clip; it has no size when nothing is left to draw
// on.
Box Canvas::visibleArea() const {
  Point first;
  Point last;
  cairo_clip_extents(cairo_, &first.x, &first.y, &last.x, &last.y);
  return {first.x, first.y, last.x - first.x, last.y - first.y};
}

void Canvas::trace(const Path& path) {
  cairo_new_path(cairo_);
  for (const Path::Contour& contour : path.contours()) {
    cairo_move_to(cairo_, contour.start.x, contour.start.y);
    for (const auto& [first, second, end] : contour.curves) {
      cairo_curve_to(cairo_, first.x, first.y, second.x, second.y, end.x, end.y);
    }
    // Filling closes contours by itself; in a stroke this makes a join instead of two end caps.
    if (contour.closed) cairo_close_path(cairo_);
  }
}

void Canvas::use(const Paint& paint) {
  // A cairo error is permanent and turns later calls into no-ops, so an earlier failure is
  // reported here instead of leaving gaps in the picture.
  if (const cairo_status_t status = cairo_status(cairo_)) {
    throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
  }
  cairo_set_source(cairo_, std::visit([](const auto& p) { return patternOf(p); }, paint).get());
}

// Turns a depth measured along the picture's axes into a move in present coordinates. Under an
// xScale of -1, (10, 8) is negated to (-10, -8) and converted to (10, -8), which still points to
// the picture's upper left. Restoring the length afterwards lets the shade grow with a shape that
// is scaled up.
Point Canvas::towardsLight(Point depth) const {
  Point direction = -depth;
  cairo_device_to_user_distance(cairo_, &direction.x, &direction.y);
  // A zero depth has no direction, and would divide zero by zero.
  return depth == Point{} ? depth : direction * (length(depth) / length(direction));
}

}  // namespace jumblix::content
