#pragma once

#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"
#include "platform/render/bitmap.hpp"

namespace jumblix {

class Texture;

struct DrawVertex {
  float x = 0;  ///< In pixels, from the top left.
  float y = 0;
  float u = 0;
  float v = 0;
  Pixel color;  ///< Premultiplied. With an alpha of 0 it adds light, so that needs no other batch.

  bool operator==(const DrawVertex&) const = default;
};

/// `mask` does not draw: it multiplies what is there by its texture's grey.
enum class Shader { flat, textured, brightness, polynomial, checkerboard, mask, surface };

/// All that triangles must share to be drawn in one call.
struct Material {
  Shader shader = Shader::flat;
  std::array<float, 16> parameters{};
  std::shared_ptr<Texture> texture;
  int revision = 0;       ///< Of the texture's pixels.
  bool minified = false;  ///< Shown so small that it would shimmer without mipmaps.

  bool operator==(const Material&) const = default;
};

struct Batch {
  Material material;
  int firstVertex = 0;
  int numVertices = 0;
  bool solid = true;  ///< No vertex is translucent.
  /// In whole pixels: the rest lies under something opaque that is drawn later.
  std::optional<Rect> within;

  bool operator==(const Batch&) const = default;
};

/// What follows goes into an empty layer, of which only `bounds` is used.
struct OpenLayer {
  Rect bounds;

  bool operator==(const OpenLayer&) const = default;
};

/// Draws the innermost layer into the one around it, as the quad that starts at that vertex.
struct CloseLayer {
  static constexpr int numVertices = 6;
  int firstVertex = 0;
  /// `textured`, or `surface` with the parameters that `Painter` gives it.
  Shader shader = Shader::textured;
  std::array<float, 16> parameters{};

  bool operator==(const CloseLayer&) const = default;
};

using DrawCommand = std::variant<Batch, OpenLayer, CloseLayer>;

/// One picture as plain data. Equal lists give equal pictures.
struct DrawList {
  Size size;  ///< In whole pixels.
  Color background;
  std::vector<DrawCommand> commands;
  std::vector<DrawVertex> vertices;  ///< Three to a triangle.

  bool operator==(const DrawList&) const = default;
};

}  // namespace jumblix
