#pragma once

#include "platform/host/driver.hpp"
#include "platform/render/renderer.hpp"

namespace jumblix::bench {

inline constexpr PixelSize fullSize{2048, 1536};
inline constexpr int discSide = 256;

/// Discs in a grid, opaque in the middle and fading to their rims.
Bitmap discs(PixelSize size);

/// Draws as the window does, and waits until the pixels are there. False when nothing had changed.
bool drawAndFinish(Renderer& renderer, PixelSize pixels, bool force = false);

/// The least that a picture can cost: a clear and one blended full-screen quad. Drawn in turn with
/// what is measured, it gives a ratio that holds from machine to machine.
class Floor {
public:
  /// A context of the full size must be current.
  Floor();

  Millis draw();

private:
  TemporaryFolder art_;
  Driver driver_;
  Renderer renderer_{driver_.platform};
};

}  // namespace jumblix::bench
