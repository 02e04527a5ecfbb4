/*
 * A plain colour value and a linear blend between two such values.
 */
#pragma once

namespace jumblix {

/// Straight (not premultiplied) components from 0 to 1.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  static constexpr Color grey(double level, double alpha = 1) {
    return {level, level, level, alpha};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color white = Color::grey(1);
inline constexpr Color black = Color::grey(0);

// `share` is not clamped: 0 gives `from`, 1 gives `to`, and black to white at 0.25 gives an opaque
// grey of 0.25.
constexpr Color mix(Color from, Color to, double share) {
  const double rest = 1 - share;
  return {from.r * rest + to.r * share, from.g * rest + to.g * share, from.b * rest + to.b * share,
          from.a * rest + to.a * share};
}

}  // namespace jumblix
