/*
 * Walks the stage's tree and notes it as a list of vertices and commands in pixels. Each node's
 * transform and alpha are folded into state_, and its polygons are clipped on the CPU against the
 * edges of the open windows, then gathered into batches. Masks, surface finishes and flattened
 * content go through layer, which brackets their commands between an opening and a closing one.
 * Opaque plain quads also cut down what was noted before them. Whatever changes state_ or
 * clipEdges_ for nested content puts it back afterwards.
 */
#include "platform/render/painter.hpp"

#include <algorithm>
#include <bit>
#include <ranges>

#include "platform/display/image_sheet.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/textures.hpp"
#include "platform/render/material.hpp"
#include "platform/render/tessellation.hpp"

namespace jumblix {
namespace {

/// Linear filtering sees every texel down to half size.
constexpr double mipmapsFromTexelsPerPixel = 2.1;

// Clockwise from the top left. drawQuad pairs the corners of area and texture by this order, and
// plainQuad uses it to number its bits.
std::array<Point, 4> cornersOf(const Rect& r) {
  return {{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
}

// Boxes that do not meet give one with a negative width or height, so the result has to be tested
// before it is used as an area.
Rect common(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// Needs at least one vertex, which the box starts from.
Rect boundsOf(std::span<const DrawVertex> vertices) {
  Rect bounds = Rect::around({vertices[0].x, vertices[0].y}, {});
  for (const DrawVertex& v : vertices) bounds = bounds.united({v.x, v.y, v.x, v.y});
  return bounds;
}

Rect toWholePixels(const Rect& r) {
  return {std::floor(r.left), std::floor(r.top), std::ceil(r.right), std::ceil(r.bottom)};
}

DrawVertex toDrawVertex(Point position, Point uv, Pixel color) {
  return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(uv.x),
          static_cast<float>(uv.y), color};
}

/// A quad over `pixels`, whatever the windows. `toUv` maps pixels to its texture.
void appendCover(const Rect& pixels, const Affine& toUv, double alpha, DrawList& list) {
  std::array<DrawVertex, 4> quad;
  std::ranges::transform(cornersOf(pixels), quad.begin(), [&](Point corner) {
    return toDrawVertex(corner, toUv(corner), vertexColor({}, white, alpha));
  });
  appendClipped(quad, {}, list.vertices);
}

/// Judged by the first triangle.
bool isMinified(const Texture& texture, std::span<const Vertex> vertices, const Affine& toPixels) {
  // Compares the lengths of the first two edges in texels and in pixels. A texture 1024 texels
  // wide across 256 pixels counts as minified, since 1024 > 2.1 * 256 = 537.6; across 512 pixels
  // it does not, since 2.1 * 512 = 1075.2. Both edges must shrink.
  const Size size = texture.pixelSize();
  const auto shrinks = [&](const Vertex& from, const Vertex& to) {
    const Point uv = to.uv - from.uv;
    const Point texels{uv.x * size.width, uv.y * size.height};
    const Point pixels = toPixels(to.position) - toPixels(from.position);
    return texels.length() > mipmapsFromTexelsPerPixel * pixels.length();
  };
  return shrinks(vertices[0], vertices[1]) && shrinks(vertices[1], vertices[2]);
}

/// The box, when they are the two halves of an upright quad in one opaque colour.
std::optional<Rect> plainQuad(std::span<const DrawVertex> vertices) {
  // Only the first alpha is looked at here, as the loop below turns away any vertex of another
  // colour.
  if (vertices.size() != 6 || vertices[0].color.a != 255) return std::nullopt;
  const Rect box = boundsOf(vertices);

  // Each half leaves out one corner, and the two that are left out lie opposite each other.
  std::array<unsigned, 2> corners{};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const auto all = cornersOf(box);
    const auto corner = std::ranges::find(all, Point{vertices[i].x, vertices[i].y});
    if (corner == all.end() || vertices[i].color != vertices[0].color) return std::nullopt;
    // Bit 0 is the top left and the bits go on clockwise. Halves of top left, top right, bottom
    // right and of top left, bottom right, bottom left give 0b0111 and 0b1101; their difference
    // 0b1010 marks two opposite corners.
    corners[i / 3] |= 1U << (corner - all.begin());
  }
  const unsigned leftOut = corners[0] ^ corners[1];
  const bool quad = (corners[0] | corners[1]) == 0b1111 &&
                    (leftOut == 0b0101 || leftOut == 0b1010) && std::popcount(corners[0]) == 3;
  return quad ? std::optional(box) : std::nullopt;
}

/// What is left of the picture beside a cover that runs across it from edge to edge and reaches
/// one of the other two, in whole pixels that keep any that the cover leaves partly seen.
std::optional<Rect> besideCover(const Rect& cover, const Rect& picture) {
  const bool acrossHeight = cover.top <= picture.top && cover.bottom >= picture.bottom;
  const bool acrossWidth = cover.left <= picture.left && cover.right >= picture.right;
  Rect rest = picture;
  // In a picture 800 wide, a cover of full height from 299.5 to the right edge leaves 0 to 300:
  // rounding outwards keeps the column that it only half hides.
  if (acrossHeight && cover.right >= picture.right) {
    rest.right = std::ceil(cover.left);
  } else if (acrossHeight && cover.left <= picture.left) {
    rest.left = std::floor(cover.right);
  } else if (acrossWidth && cover.bottom >= picture.bottom) {
    rest.bottom = std::ceil(cover.top);
  } else if (acrossWidth && cover.top <= picture.top) {
    rest.top = std::floor(cover.bottom);
  } else {
    return std::nullopt;
  }
  // A cover that lies wholly past one side would otherwise push the rest beyond the picture.
  rest = common(rest, picture);
  return rest.width() > 0 && rest.height() > 0 ? std::optional(rest) : std::nullopt;
}

bool isDrawable(const Affine& transform) {
  const auto& [a, b, c, d, tx, ty] = transform;
  // One infinite or undefined number spoils the sum, so a single test serves for all six. The
  // transform must be invertible because masks and snapToPixel map pixels back through it.
  return std::isfinite(a + b + c + d + tx + ty) && transform.invertible();
}

}  // namespace

DrawList Painter::record(const Stage& stage, const Rect& area, Size pixels) {
  const Rect picture{0, 0, pixels.width, pixels.height};
  Painter painter({.toPixels = mapping(area, picture), .visible = picture});
  painter.list_.size = pixels;
  painter.list_.background = stage.background;
  for (const Handle<Node>& layer : stage.tree().children()) {
    // Quads put off by drawAbove are noted right before the overlay, so that they cover the layers
    // before it and the overlay covers them.
    if (layer.get() == &stage.overlay()) painter.drawLifted();
    painter.drawNode(*layer);
  }
  return std::move(painter.list_);
}

void Painter::drawQuad(const Brush& brush, const Rect& area, const Rect& uv) {
  if (!sees(area)) return;
  std::array<Vertex, 4> quad;
  std::ranges::transform(cornersOf(area), cornersOf(uv), quad.begin(), [](Point at, Point texel) {
    return Vertex{at, texel};
  });
  drawPolygons(brush, quad, quad.size());
}

void Painter::drawTriangles(const Brush& brush, std::span<const Vertex> vertices) {
  drawPolygons(brush, vertices, 3);
}

void Painter::drawFrame(Brush brush, const ImageSheet& sheet, int frame, const Rect& area) {
  if (const auto placed = sheet.place(frame, area)) {
    brush.texture = sheet.texture();
    drawQuad(brush, placed->area, placed->uv);
  }
}

void Painter::drawAbove(const Brush& brush, const Rect& area) {
  // The brush is copied but its effect is only pointed to, so the effect must live until
  // drawLifted has run.
  lifted_.push_back({brush, area, state_});
}

void Painter::drawLifted() {
  const State outer = state_;
  for (const auto& [brush, area, state] : lifted_) {
    // Place and alpha are those of the moment it was noted, but the visible box is the present
    // one, so windows that were open then no longer cut the quad.
    state_ = {state.toPixels, state.alpha, outer.visible};
    drawQuad(brush, area);
  }
  state_ = outer;
}

void Painter::drawPolygons(const Brush& brush, std::span<const Vertex> vertices,
                           std::size_t corners) {
  // Written as a negation so that an alpha that is not a number is turned away too.
  if (!(brush.color.a > 0)) return;
  const std::size_t first = list_.vertices.size();
  std::array<DrawVertex, 4> storage;
  const std::span polygon(storage.data(), corners);
  // Vertices left over that do not fill a whole polygon are ignored. The storage above allows four
  // corners at most.
  for (std::size_t i = 0; i + corners <= vertices.size(); i += corners) {
    std::ranges::transform(vertices.subspan(i, corners), polygon.begin(), [&](const Vertex& v) {
      return toDrawVertex(state_.toPixels(v.position), v.uv,
                          vertexColor(brush, v.color, state_.alpha));
    });
    if (boundsOf(polygon).overlaps(state_.visible)) {
      appendClipped(polygon, clipEdges_, list_.vertices);
    }
  }
  // Everything may have been clipped away, and a batch without vertices must not be made.
  if (list_.vertices.size() == first) return;

  Material material = materialFor(brush);
  // Has to come before finishBatch: when it succeeds the list has been emptied, and the vertices
  // from first on are gone.
  if (material.shader == Shader::flat && becomesBackground(first)) return;
  material.minified = brush.texture && isMinified(*brush.texture, vertices, state_.toPixels);
  finishBatch(std::move(material), first);
}

bool Painter::becomesBackground(std::size_t first) {
  const Rect picture{0, 0, list_.size.width, list_.size.height};
  // Inside a layer the quad hides only that layer's picture, and clearing the commands would also
  // drop the layer's opening.
  if (openLayers_ > 0) return false;
  const std::optional<Rect> cover = plainQuad(std::span(list_.vertices).subspan(first));
  if (!cover) return false;
  // The overlap equals the picture only if the cover contains all of it. A smaller cover may still
  // spare earlier drawing, but must itself be drawn.
  if (common(*cover, picture) != picture) {
    hideBeside(*cover, picture);
    return false;
  }
  const Pixel color = list_.vertices[first].color;
  list_.background = {color.r / 255.0, color.g / 255.0, color.b / 255.0};
  list_.commands.clear();
  list_.vertices.clear();
  return true;
}

// What was drawn before only needs drawing where the cover leaves it seen.
void Painter::hideBeside(const Rect& cover, const Rect& picture) {
  const std::optional<Rect> rest = besideCover(cover, picture);
  if (!rest) return;
  for (DrawCommand& command : list_.commands) {
    if (auto* batch = std::get_if<Batch>(&command)) {
      // Further covers narrow the limit further. The cover's own batch does not exist yet, so it
      // is not cut by its own rest.
      batch->within = common(batch->within.value_or(picture), *rest);
    }
  }
}

// Plain colour that is solid throughout is drawn without blending, which is much the cheaper where
// it is large, so a fringed shape does not join it.
void Painter::finishBatch(Material material, std::size_t first) {
  const auto added = std::span(list_.vertices).subspan(first);
  const bool solid =
      std::ranges::all_of(added, [](const DrawVertex& v) { return v.color.a == 255; });
  auto* batch = list_.commands.empty() ? nullptr : std::get_if<Batch>(&list_.commands.back());
  // A batch that was limited by hideBeside takes no more vertices, as they would be cut to its
  // limit too. An opening or closing of a layer also ends the batch before it.
  if (!batch || batch->material != material || batch->within ||
      (material.shader == Shader::flat && batch->solid != solid)) {
    list_.commands.emplace_back(Batch{std::move(material), static_cast<int>(first)});
    batch = &std::get<Batch>(list_.commands.back());
    batch->solid = solid;
  }
  batch->numVertices += static_cast<int>(added.size());
  // With other shaders than the flat one, solid and translucent vertices may share a batch, which
  // then no longer counts as solid.
  batch->solid = batch->solid && solid;
}

void Painter::drawNode(const Node& node) {
  if (!node.visible || !(node.alpha > 0)) return;
  const State outer = state_;
  // The node's own placement applies first, then that of its ancestors.
  state_.toPixels = outer.toPixels * node.toParent();
  state_.alpha *= std::min(node.alpha, 1.0);
  if (isDrawable(state_.toPixels)) {
    // The mask is asked first because drawMasked sees to a surface finish as well, within the same
    // layer.
    if (node.mask && node.mask->texture) {
      drawMasked(node);
    } else if (const SurfaceFinish* surface = node.layerFinish()) {
      layer([&] { node.paint(*this); }, {}, finishing(*surface));
    } else {
      node.paint(*this);
    }
  }
  state_ = outer;
}

void Painter::drawMasked(const Node& node) {
  const Mask& mask = *node.mask;
  const Rect area = Rect::around({}, mask.texture->size());
  const Affine nodeToPixels = state_.toPixels;
  const Affine maskToPixels =
      nodeToPixels * Affine::placement({mask.x, mask.y}, mask.rotation, mask.xScale, mask.yScale);
  if (!isDrawable(maskToPixels)) return;

  const auto multiply = [&](const Rect& bounds) {
    const std::size_t first = list_.vertices.size();
    // Each corner goes from pixels back into the mask's coordinates and from there to its texture,
    // so the mask lies where it was placed however large the layer's bounds are.
    appendCover(bounds, mapping(area, wholeTexture) * maskToPixels.inverse(), 1, list_);
    Material material = materialFor({.texture = mask.texture});
    material.shader = Shader::mask;
    finishBatch(std::move(material), first);
  };
  // clip reads the window in the present coordinates, so the mask's are set for that call and the
  // node's again before its content is drawn.
  state_.toPixels = maskToPixels;
  clip(area, [&] {
    state_.toPixels = nodeToPixels;
    layer([&] { node.paint(*this); }, multiply,
          node.layerFinish() ? finishing(*node.layerFinish()) : LayerFinish{});
  });
  state_.toPixels = nodeToPixels;
}

void Painter::clip(const Rect& window, const std::function<void()>& content) {
  // Content behind an empty or unseen window is not called at all, so it must not be relied on for
  // anything but drawing.
  if (!(window.width() > 0 && window.height() > 0) || !sees(window)) return;
  const auto edges = edgesOf(window, state_.toPixels);
  const Rect outer = state_.visible;
  // For a turned window this is only the box around it, good for skipping; the exact cut comes
  // from clipEdges_.
  state_.visible = common(outer, state_.toPixels(window));
  clipEdges_.insert(clipEdges_.end(), edges.begin(), edges.end());
  content();
  // Windows nest like a stack: the last edges added are those of this window.
  clipEdges_.resize(clipEdges_.size() - edges.size());
  state_.visible = outer;
}

void Painter::flatten(const std::function<void()>& content) {
  // At alpha 0.5, two overlapping shapes of one colour would cover 0.75 where they meet. Drawn
  // solid into a layer first, they cover 0.5 throughout. At full alpha the layer is spared.
  if (state_.alpha < 1) {
    layer(content);
  } else {
    content();
  }
}

// The light comes from the top of the screen, whatever the node's turn. The shader looks up for the
// lit rim, and down and to the right for the shade, so many whole pixels away.
LayerFinish Painter::finishing(const SurfaceFinish& surface) const {
  // Further than the light, which the walls of a vessel would otherwise hide.
  constexpr Point shadeInRims{0.9, 1.2};
  const Affine& t = state_.toPixels;
  // The root of the determinant is the mean scale, whatever the turn. A rim of 3.5 at scale 2 is 7
  // pixels: the light is looked up 7 pixels above, the shade 6 across and 8 down, and the reach is
  // ceil(1.5 * 7) = 11.
  const double rim = surface.rim * std::sqrt(std::abs(t.a * t.d - t.b * t.c));
  const Color& light = surface.light;
  const Color& shade = surface.shade;
  // From 0.2 to 0.7 gives 2. Limits that coincide or are reversed give a nearly sheer step instead
  // of a division by zero.
  const double steepness = surface.to > surface.from ? 1 / (surface.to - surface.from) : 1e6;
  const std::array<std::array<double, 4>, 4> columns{{
      {0, -std::round(rim), std::round(shadeInRims.x * rim), std::round(shadeInRims.y * rim)},
      {surface.from, steepness, light.a, shade.a},
      {light.r, light.g, light.b, 0},
      {shade.r, shade.g, shade.b, 0},
  }};
  CloseLayer close{.shader = Shader::surface};
  auto parameter = close.parameters.begin();
  for (const std::array<double, 4>& column : columns) {
    parameter = std::transform(column.begin(), column.end(), parameter,
                               [](double value) { return static_cast<float>(value); });
  }
  return {close, std::ceil(shadeInRims.length() * rim)};
}

void Painter::layer(const std::function<void()>& content,
                    const std::function<void(const Rect&)>& touchUp, const LayerFinish& finish) {
  const std::size_t opening = list_.commands.size();
  const std::size_t first = list_.vertices.size();
  // Only a placeholder: its area is known once the content has been noted.
  list_.commands.emplace_back(OpenLayer{});
  // The content is noted at full strength, and the alpha is applied once, by the cover that draws
  // the finished layer.
  const double alpha = std::exchange(state_.alpha, 1);
  ++openLayers_;
  content();
  --openLayers_;
  state_.alpha = alpha;
  // Without vertices there are no batches, and empty inner layers have removed themselves, so the
  // last command is this layer's opening.
  if (list_.vertices.size() == first) {
    list_.commands.pop_back();
    return;
  }

  const Rect picture{0, 0, list_.size.width, list_.size.height};
  const Rect bounds =
      common(picture, toWholePixels(boundsOf(std::span(list_.vertices).subspan(first))));
  // The shader finds nothing there, not what an earlier layer left.
  list_.commands[opening] = OpenLayer{common(picture, bounds.grown(finish.reach, finish.reach))};
  // Comes before the closing command, so that it still draws into the layer and not into what lies
  // around it.
  if (touchUp) touchUp(bounds);
  CloseLayer close = finish.close;
  // The cover's vertices follow directly and belong to the closing command, not to a batch.
  close.firstVertex = static_cast<int>(list_.vertices.size());
  list_.commands.emplace_back(close);
  appendCover(bounds, mapping(picture, wholeTexture), alpha, list_);
}

bool Painter::sees(const Rect& area) const {
  return state_.toPixels(area).overlaps(state_.visible);
}

bool Painter::isNear(const Rect& area) const {
  const Rect& seen = state_.visible;
  return state_.toPixels(area).overlaps(seen.grown(seen.width(), seen.height()));
}

Size Painter::pixelsPerUnit() const {
  const Affine& t = state_.toPixels;
  // The lengths of the two unit axes in pixels, so a turn makes no difference: at scale 2 and a
  // quarter turn, a = 0 and b = 2 still give 2.
  return {std::hypot(t.a, t.b), std::hypot(t.c, t.d)};
}

Point Painter::snapToPixel(Point point) const {
  if (!upright()) return point;
  // Rounded in pixels and mapped back: at scale 2 without an offset, 10.3 lies at pixel 20.6, goes
  // to 21 and returns as 10.5.
  const Point pixel = state_.toPixels(point);
  return state_.toPixels.inverse()(Point{std::round(pixel.x), std::round(pixel.y)});
}

bool Painter::upright() const {
  constexpr double tolerance = 1e-9;
  const Affine& t = state_.toPixels;
  // Each axis must have one part near 0, so quarter turns and mirrored axes count as upright too.
  return std::abs(t.a * t.b) + std::abs(t.c * t.d) < tolerance;
}

}  // namespace jumblix
