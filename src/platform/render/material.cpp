/*
 * Turns a brush into what the painter stores: one material for a batch and a premultiplied byte
 * colour for each vertex. In materialFor, std::visit picks the overload of apply for the effect,
 * which may replace the shader that the texture chose, while the texture itself stays in the
 * material.
 */
#include "platform/render/material.hpp"

#include <cmath>

#include "platform/display/textures.hpp"

namespace jumblix {
namespace {

/// Also makes 0 of what is not a number.
double saturated(double value) {
  return value > 0 ? std::min(value, 1.0) : 0;
}

std::uint8_t toByte(double share) {
  return static_cast<std::uint8_t>(std::lround(share * 255));
}

void apply(std::monostate /*none*/, Material& /*material*/) {}

void apply(const Brightness& brightness, Material& material) {
  // Intensity 0 leaves the shader as it was, so a brush without a texture can still be drawn, and
  // merged, as plain colour.
  if (brightness.intensity == 0) return;
  material.shader = Shader::brightness;
  material.parameters[0] = static_cast<float>(brightness.intensity);
}

void apply(const ColorPolynomial& polynomial, Material& material) {
  if (polynomial.coefficients == ColorPolynomial{}.coefficients) return;
  material.shader = Shader::polynomial;
  std::ranges::copy(polynomial.coefficients, material.parameters.begin());
}

void apply(const Checkerboard& board, Material& material) {
  const auto& [first, second, columns, rows] = board;
  material.shader = Shader::checkerboard;
  std::ranges::copy(std::array{first.r, first.g, first.b, first.a, second.r, second.g, second.b,
                               second.a, columns, rows},
                    material.parameters.begin());
}

}  // namespace

Material materialFor(const Brush& brush) {
  Material material;
  if (brush.texture) {
    material.shader = Shader::textured;
    material.texture = brush.texture;
    material.revision = brush.texture->revision();
  }
  if (brush.effect) {
    std::visit([&](const auto& effect) { apply(effect, material); }, *brush.effect);
  }
  return material;
}

Pixel vertexColor(const Brush& brush, Color own, double alpha) {
  const Color& fill = brush.color;
  // White with a fill alpha of 0.5 under an alpha of 0.5 has opacity 0.25, so each colour channel
  // becomes lround(63.75) = 64.
  const double opacity = saturated(fill.a * own.a) * alpha;
  const auto channel = [opacity](double value) { return toByte(saturated(value) * opacity); };
  // In premultiplied blending an alpha of 0 takes nothing from what lies beneath, so an additive
  // colour is purely added.
  return {channel(fill.r * own.r), channel(fill.g * own.g), channel(fill.b * own.b),
          channel(brush.blend == Blend::additive ? 0 : 1)};
}

}  // namespace jumblix
