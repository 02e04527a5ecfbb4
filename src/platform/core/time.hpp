#pragma once

#include <chrono>
#include <cstdint>

namespace jumblix {

using Millis = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

inline constexpr int framesPerSecond = 30;
inline constexpr Millis frameTime{1000.0 / framesPerSecond};

/// Whether `now` has come to `due`. A frame's time is a third of 100 ms, so sums are never exact.
constexpr bool reached(Millis now, Millis due) {
  return now + Millis{1e-6} >= due;
}

}  // namespace jumblix
