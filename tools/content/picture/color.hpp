/*
 * Holds colours as plain floating-point values and derives new ones by linear blending. Packed hex
 * values enter through rgb, and shade and tint are both mix with a fixed target.
 */
#pragma once

#include <cstdint>

namespace jumblix::content {

/// Straight (not premultiplied) components from 0 to 1.
struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  constexpr Color withAlpha(double a) const { return {red, green, blue, a}; }
  friend constexpr bool operator==(Color, Color) = default;
};

// Bits above the low 24 are ignored and alpha keeps its default of 1: 0xFF9F43 gives red 1, green
// 159 / 255 and blue 67 / 255.
constexpr Color rgb(std::uint32_t hex) {
  return {(hex >> 16 & 0xFF) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range run past them.
constexpr Color mix(Color a, Color b, double t) {
  const auto blend = [t](double from, double to) { return from + (to - from) * t; };
  return {blend(a.red, b.red), blend(a.green, b.green), blend(a.blue, b.blue),
          blend(a.alpha, b.alpha)};
}

namespace palette {
inline constexpr Color red = rgb(0xF25F5C);
inline constexpr Color orange = rgb(0xFF9F43);
inline constexpr Color yellow = rgb(0xFFC93C);
inline constexpr Color green = rgb(0x6BBF59);
inline constexpr Color teal = rgb(0x2EC4B6);
inline constexpr Color blue = rgb(0x3D7DD8);
inline constexpr Color navy = rgb(0x35477D);
inline constexpr Color purple = rgb(0x8E6BD8);
inline constexpr Color pink = rgb(0xFF8FB1);
inline constexpr Color brown = rgb(0x8A5A3B);
inline constexpr Color ivory = rgb(0xFBF6EE);
inline constexpr Color ink = rgb(0x3B2A33);
inline constexpr Color white = rgb(0xFFFFFF);
inline constexpr Color black = rgb(0x000000);
/// What every shade and shadow leans towards.
inline constexpr Color plum = rgb(0x4A2040);
}  // namespace palette

inline constexpr double shadeStrength = 0.16;

// The target takes the colour's own alpha, so opacity does not change. White's red goes from 1 to
// 1 + (74 / 255 - 1) * 0.16, about 0.89.
constexpr Color shade(Color color, double amount = shadeStrength) {
  return mix(color, palette::plum.withAlpha(color.alpha), amount);
}

constexpr Color tint(Color color, double amount) {
  return mix(color, palette::white.withAlpha(color.alpha), amount);
}

}  // namespace jumblix::content
