/*
 * Blends two poses as flat arrays, which needs every member of Pose to be a double.
 */
#include "content/characters/faces/pose.hpp"

#include <array>
#include <bit>

namespace jumblix::content {

Pose between(const Pose& from, const Pose& to, int step, int steps) {
  if (step <= 0 || from == to) return from;
  if (step >= steps) return to;
  using Values = std::array<double, sizeof(Pose) / sizeof(double)>;
  auto values = std::bit_cast<Values>(from);
  const auto targets = std::bit_cast<Values>(to);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Step 1 of 4 gives (3a + b) / 4, as does step 3 of 4 back.
    values[i] = (values[i] * (steps - step) + targets[i] * step) / steps;
  }
  return std::bit_cast<Pose>(values);
}

}  // namespace jumblix::content
