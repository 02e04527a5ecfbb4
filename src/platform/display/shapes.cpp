/*
 * Builds and draws the meshes of rectangles, circles, polygons and lines. The first two share
 * `drawRounded`, which makes a mesh from bounds and corner radii; a polygon keeps its own points
 * and triangles, and a line keeps points alone. Meshes are made anew at each paint, as they depend
 * on the painter's pixels per unit. Texture coordinates come from vertex positions and have to be
 * set before `shade`, which reads the gradient's share from them.
 */
#include "platform/display/shapes.hpp"

#include "platform/display/textures.hpp"
#include "platform/render/painter.hpp"

namespace jumblix {
namespace {

Rect grown(const Rect& rect, double across, double down) {
  return {rect.left - across, rect.top - down, rect.right + across, rect.bottom + down};
}

// A stroke reaches half its width beyond the bounds; growing them by the whole width leaves room
// to spare.
bool isSeen(const Painter& painter, const Graphic& shape, const Stroke& stroke) {
  return painter.sees(grown(*shape.localBounds(), stroke.width, stroke.width));
}

void mapTexture(std::vector<Vertex>& mesh, const Rect& area,
                const Rect& uv = Painter::wholeTexture) {
  const Affine toUv = mapping(area, uv);
  for (Vertex& vertex : mesh) vertex.uv = toUv(vertex.position);
}

void shade(std::vector<Vertex>& mesh, const Gradient& gradient) {
  using enum Gradient::Direction;
  const auto direction = gradient.direction;
  for (Vertex& vertex : mesh) {
    const double along = direction == down || direction == up ? vertex.uv.y : vertex.uv.x;
    // For `up`, a vertex a quarter of the way down has a share of 0.75, so `from` lies at the
    // bottom.
    const double share = direction == down || direction == right ? along : 1 - along;
    // The alpha already in the vertex is the coverage of the soft fringe. Multiplying it back in
    // keeps the edge smooth under a gradient.
    const double coverage = vertex.color.a;
    vertex.color = mix(gradient.from, gradient.to, std::clamp(share, 0.0, 1.0));
    vertex.color.a *= coverage;
  }
}

std::vector<Vertex> roundedMesh(const Painter& painter, const Rect& bounds, Size radii) {
  // Written as a negation so that a size that is not a number gives an empty mesh too.
  if (!(bounds.width() > 0 && bounds.height() > 0)) return {};
  std::vector<Vertex> mesh;
  const Size scale = painter.pixelsPerUnit();
  if (radii == Size{} && painter.upright()) {
    // Without a fringe, so that rectangles that meet leave no seam.
    const auto& [left, top, right, bottom] = bounds;
    mesh = {{{left, top}}, {{right, top}},    {{right, bottom}},
            {{left, top}}, {{right, bottom}}, {{left, bottom}}};
  } else {
    // The fringe lies outside the outline; this puts the true edge in its middle.
    const double across = std::min(0.5 / scale.width, bounds.width() / 4);
    // At 2 pixels per unit the inset is 0.25 units. The cap of a quarter on each side leaves a
    // very thin shape half its extent instead of turning it inside out.
    const double down = std::min(0.5 / scale.height, bounds.height() / 4);
    const auto outline = roundedOutline(grown(bounds, -across, -down),
                                        {radii.width - across, radii.height - down}, scale);
    mesh = fillMesh(outline, triangulateConvex(outline.size()), scale);
  }
  // Mapped over the true bounds and not the inset outline, so that 0 to 1 spans the shape's real
  // box.
  mapTexture(mesh, bounds);
  return mesh;
}

void drawStroke(Painter& painter, const Stroke& stroke, std::span<const Point> path,
                PathEnds ends = PathEnds::joined) {
  painter.drawTriangles({.color = stroke.color},
                        strokeMesh(path, ends, stroke.width, painter.pixelsPerUnit()));
}

void drawRounded(Painter& painter, const Graphic& shape, Size radii, const Stroke& stroke,
                 const std::optional<Gradient>& gradient = {}) {
  if (!isSeen(painter, shape, stroke)) return;
  const Rect bounds = *shape.localBounds();
  std::vector<Vertex> mesh = roundedMesh(painter, bounds, radii);
  if (gradient) shade(mesh, *gradient);
  painter.drawTriangles({.color = shape.fill, .effect = &shape.effect}, mesh);
  // Drawn after the fill, as the inner half of the stroke lies on top of it.
  if (stroke.width > 0) {
    drawStroke(painter, stroke, roundedOutline(bounds, radii, painter.pixelsPerUnit()));
  }
}

}  // namespace

Rectangle::Rectangle(Birth birth, Point centre, Size size, double radius)
    : Graphic(birth, size), cornerRadius(radius) {
  setPosition(centre);
}

void Rectangle::paint(Painter& painter) const {
  // A radius of 30 on a 100 by 40 rectangle becomes 20, so that opposite corners do not overlap.
  const double radius = std::min({cornerRadius, size_.width / 2, size_.height / 2});
  drawRounded(painter, *this, {radius, radius}, stroke, gradient);
}

Circle::Circle(Birth birth, Point centre, double radius)
    : Graphic(birth, {2 * radius, 2 * radius}) {
  setPosition(centre);
}

void Circle::paint(Painter& painter) const {
  // Each radius is half of its own side, so unequal sides give an ellipse.
  drawRounded(painter, *this, {size_.width / 2, size_.height / 2}, stroke);
}

bool Circle::covers(Point local) const {
  // Dividing by the full sides puts the edge at 0.5, also for an ellipse. At 80 by 40, (40, 0) is
  // just on it, while (30, 15) gives about 0.53 and is outside. The size test comes first to avoid
  // dividing by zero.
  return size_.width > 0 && size_.height > 0 &&
         std::hypot(local.x / size_.width, local.y / size_.height) <= 0.5;
}

// The base is built first, so it measures `points` before they are moved into `points_`.
Polygon::Polygon(Birth birth, Point centre, std::vector<Point> points)
    : Graphic(birth, boxAround(points).size()), points_(std::move(points)) {
  setPosition(centre);
  const Point middle = boxAround(points_).centre();
  for (Point& point : points_) point -= middle;
  triangles_ = triangulate(points_);
}

void Polygon::setSize(Size size) {
  // The old bounds are read before anything changes. The triangles refer to points by index, so
  // they survive the stretch, and the image area moves along with the points.
  const Affine stretch = mapping(*localBounds(), Rect::around({}, size));
  for (Point& point : points_) point = stretch(point);
  if (image) image->area = stretch(image->area);
  size_ = size;
}

void Polygon::paint(Painter& painter) const {
  // An image takes precedence over the gradient. When its sheet can place nothing for the frame,
  // the fill is left out and the stroke is still drawn.
  if (!isSeen(painter, *this, stroke)) return;
  std::vector<Vertex> mesh = fillMesh(points_, triangles_, painter.pixelsPerUnit());
  if (!image) {
    mapTexture(mesh, *localBounds());
    if (gradient) shade(mesh, *gradient);
    painter.drawTriangles({.color = fill, .effect = &effect}, mesh);
  } else if (const auto placed = image->sheet.place(image->frame, image->area)) {
    mapTexture(mesh, placed->area, placed->uv);
    // Beyond the stored pixels lie the sheet's other frames.
    painter.clip(placed->area, [&] {
      painter.drawTriangles({image->sheet.texture(), fill, &effect}, mesh);
    });
  }
  drawStroke(painter, stroke, points_);
}

bool Polygon::covers(Point local) const {
  return encloses(points_, local);
}

NodeDescription Polygon::describe() const {
  NodeDescription description{.kind = "polygon"};
  if (!image) return description;
  if (const auto& texture = image->sheet.texture()) description.image = texture->path();
  if (const SheetFrame* frame = image->sheet.frame(image->frame)) description.frame = frame->name;
  return description;
}

Line::Line(Birth birth, const std::vector<Point>& points, double width)
    : Graphic(birth, {}), strokeWidth(width) {
  for (const Point point : points) append(point);
}

void Line::append(Point point) {
  // Placing the line at its first point makes that point the local origin: after (100, 50), an
  // unturned and unscaled line stores (130, 50) as (30, 0). Later points pass through the line's
  // present transform. `originOffset` is zero here, so growing bounds do not shift the points
  // already stored.
  if (points_.empty()) setPosition(point);
  const Point local = toParent().inverse()(point);
  // A point equal to the one before it would add a segment without length or direction.
  if (points_.empty() || local != points_.back()) points_.push_back(local);
}

std::optional<Rect> Line::localBounds() const {
  return boxAround(points_);
}

void Line::paint(Painter& painter) const {
  drawStroke(painter, {strokeWidth, fill}, points_, PathEnds::open);
}

}  // namespace jumblix
