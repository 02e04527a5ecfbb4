#include "platform/liquid/liquid.hpp"

#include <array>

#include "platform/display/stage.hpp"
#include "platform/display/textures.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/tessellation.hpp"

namespace jumblix {
namespace {

constexpr double spacingInRadii = 1.5;
/// Drops keep this far from bodies, so that their pictures just overlap them.
constexpr double skinInRadii = 0.7;
/// Further than a drop and a body can close on each other in a frame.
constexpr double lookAheadInRadii = 12;

/// Drops are soft blobs, and the liquid shows where they add up: a drop alone shows as far out as
/// 1.33 radii, with an edge that fades over the outer tenth of that, and neighbours melt into one.
constexpr double edgeInRadii = 1.33;
constexpr double wholeInRadii = 1.2;

constexpr Color lightColor{1, 1, 1, 0.3};
/// The house's own shade, which it lays over any colour.
constexpr Color shadeColor{0.29, 0.125, 0.25, 0.16};

SurfaceFinish surfaceOf(const LiquidParams& params) {
  const auto alphaAt = [&](double radii) {
    const double share = radii * params.radius / params.imageRadius;
    return std::max(0.6 * (1 - share * share), 0.01);
  };
  return {.from = alphaAt(edgeInRadii),
          .to = alphaAt(wholeInRadii),
          .rim = params.rim,
          .light = lightColor,
          .shade = shadeColor};
}

}  // namespace

LiquidSurface::LiquidSurface(Birth birth, double rim)
    : Group(birth), finish_{.rim = rim, .light = lightColor, .shade = shadeColor} {}

Liquid::Liquid(Birth birth, const LiquidParams& params)
    : Node(birth),
      params_(params),
      finish_(surfaceOf(params)),
      picture_(platform().textures.load(params.image)),
      flow_(spacing()),
      ticker_(platform().stage.animations()) {
  ticker_.set(*this, [this] { advance(); });
}

double Liquid::spacing() const {
  return params_.radius * spacingInRadii;
}

void Liquid::pour(const std::vector<Point>& outline, Color color) {
  const Rect box = boxAround(outline);
  std::vector<Solid> walls = solidsIn(box);
  std::erase_if(walls, [](const Solid& solid) { return !solid.fixed(); });

  const std::vector<Drop> before = drops_;
  const auto columns = static_cast<int>(box.width() / spacing());
  const auto rows = static_cast<int>(box.height() / spacing());
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows && std::ssize(drops_) < params_.maxDrops; ++row) {
      // Staggered, or the columns would balance on top of each other.
      const Point at{box.centre().x + (column - columns / 2.0 + (row % 2 ? 0.7 : 0.3)) * spacing(),
                     box.top + (row + 0.5) * spacing()};
      if (std::ranges::any_of(walls, [at](const Solid& wall) { return wall.contains(at); })) break;
      if (!encloses(outline, at)) continue;
      const bool submerged = std::ranges::any_of(
          before, [&](const Drop& drop) { return (drop.position - at).length() < spacing(); });
      drops_.push_back({.position = at, .color = color, .bulk = submerged ? 0.0 : 1.0});
    }
  }
}

void Liquid::stir(const Rect& area, Point velocity) {
  for (Drop& drop : drops_) {
    if (area.contains(drop.position)) drop.velocity += velocity;
  }
}

std::vector<Solid> Liquid::solidsIn(const Rect& area) const {
  const double rim = 2 * lookAheadInRadii * params_.radius;
  const Rect widened = Rect::around(area.centre(), {area.width() + rim, area.height() + rim});
  std::vector<Solid> solids;
  for (const PlacedShape& placed : platform().physics.shapesIn(widened)) {
    if (!placed.sensor) solids.emplace_back(placed, params_.radius * skinInRadii);
  }
  return solids;
}

void Liquid::advance() {
  const Physics& physics = platform().physics;
  if (drops_.empty() || !physics.running() || !shown()) return;

  flow_.advance(drops_, physics.gravity() * physics.scale(), solidsIn(boxAround(drops_)));
  std::erase_if(drops_,
                [this](const Drop& drop) { return !params_.range.contains(drop.position); });
}

void Liquid::paint(Painter& painter) const {
  if (!picture_ || drops_.empty()) return;

  constexpr auto corners = std::to_array<Point>({{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}});
  std::vector<Vertex> vertices;
  vertices.reserve(drops_.size() * std::size(corners));
  for (const Drop& drop : drops_) {
    for (const Point uv : corners) {
      const Point corner = (uv - Point{0.5, 0.5}) * (2 * params_.imageRadius);
      vertices.push_back({drop.position + corner, uv, drop.color});
    }
  }
  painter.drawTriangles({.texture = picture_}, vertices);
}

void Liquid::onFree() {
  picture_.reset();
  drops_ = {};
}

}  // namespace jumblix
