/*
 * Makes a fixed picture of blended discs and times how long the renderer takes to draw it. The
 * constructor saves the picture into the folder that the driver reads its resources from, and only
 * then adds it to the stage. Its first draw is thrown away, so later ones time drawing alone.
 */
#include "bench/floor.hpp"

#include <GLES3/gl3.h>

#include "bench/figures.hpp"
#include "platform/display/image.hpp"
#include "platform/display/stage.hpp"

namespace jumblix::bench {

Bitmap discs(PixelSize size) {
  Bitmap bitmap = Bitmap::filled(size.width, size.height);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const Point fromCentre = Point{x % discSide - 127.5, y % discSide - 127.5};
      // Opaque up to 96.25 pixels from the centre, clear from 160. At 127.5, the middle of a
      // cell's edge, alpha is 4 * 32.5 = 130.
      const double alpha = std::clamp(4 * (160 - fromCentre.length()), 0.0, 255.0);
      bitmap.at(x, y) = {static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(y / 4), 200,
                         static_cast<std::uint8_t>(alpha)};
    }
  }
  return bitmap;
}

bool drawAndFinish(Renderer& renderer, PixelSize pixels, bool force) {
  const bool drawn = renderer.draw(pixels, force);
  // OpenGL may queue its commands, so without this wait a timing could end before the drawing
  // does.
  if (drawn) glFinish();
  return drawn;
}

Floor::Floor() : driver_({.profile = {.pixels = fullSize, .folders = {.resources = art_.path()}}}) {
  discs(fullSize).savePng(art_.path() + "/floor.png");
  auto& quad = driver_.platform.stage.root().add<Image>("floor.png");
  quad.setPosition({fullSize.width / 2.0, fullSize.height / 2.0});
  draw();  // The first picture uploads the texture and compiles the shader.
}

Millis Floor::draw() {
  return timeOf([this] { drawAndFinish(renderer_, fullSize, true); });
}

}  // namespace jumblix::bench
