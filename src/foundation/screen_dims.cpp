/*
 * Derives the screen's edges, size, ratios and pixel counts from what the device reports.
 */
#include "foundation/screen_dims.hpp"

#include "platform/device/device.hpp"

namespace jumblix {

void ScreenDims::setScreenDims(const Device& device) {
  const Rect visible = device.visibleArea();
  leftEdge = visible.left;
  topEdge = visible.top;
  // Takes the visible area as centred on the content: a left edge of -20 puts the right one at
  // fullW + 20.
  rightEdge = fullW - leftEdge;
  botEdge = fullH - topEdge;
  screenW = visible.width();
  screenH = visible.height();
  screenRatio = screenH / screenW;
  diagonal = std::hypot(screenW, screenH);

  const PixelSize pixels = device.profile().pixels;
  pixelWidth = std::min(pixels.width, pixels.height);
  pixelHeight = std::max(pixels.width, pixels.height);
  dynamicContentRatio = pixelWidth / screenH;
}

}  // namespace jumblix
