/*
 * Builds backgrounds that fill the screen: a plain rectangle, or a group of image tiles laid in
 * rows of two. The tiled one adds rows from the top until needsAnotherRow says no, and is then
 * widened if need be.
 */
#include "foundation/widgets/backgrounds.hpp"

#include "foundation/screen_dims.hpp"
#include "platform/display/image.hpp"

namespace jumblix {
namespace {

constexpr Color darkGreen{0.1, 0.3, 0.1};
constexpr double spare = 2;

bool needsAnotherRow(const TiledBackgroundParams& params, int rows, double screenH) {
  // A fixed number of rows ends by itself, so it is tested before the height. With tiles 100 high
  // and a screen of 250, the rows stop at a height of 300.
  if (params.rows) return rows < *params.rows;
  const double height = rows * params.size.height;
  if (height <= 0) return false;  // No number of rows would be enough.
  if (params.height) return height < *params.height;
  return params.condition ? params.condition(height) : height < screenH;
}

}  // namespace

Rectangle& createBackground(Group& parent, Flip flip) {
  const ScreenDims screen(parent.platform().device);
  auto& background =
      parent.add<Rectangle>(Point{screen.leftEdge - spare, screen.topEdge - spare},
                            Size{screen.screenW + 2 * spare, screen.screenH + 2 * spare});
  background.fill = darkGreen;
  background.setAnchor(0, 0);
  if (flip == Flip::vertically) {
    // Mirrored about its bottom anchor, the rectangle still covers the same area.
    background.anchorY = 1;
    background.yScale = -1;
  }
  return background;
}

Group& background_2columns(Group& parent, const TiledBackgroundParams& params) {
  const ScreenDims screen(parent.platform().device);
  Group& group = parent.addGroup();
  int rows = 0;
  // The first row is laid before the test, so even rows = 0 gives one.
  do {
    for (const double x : {0.0, params.size.width}) {
      auto& tile = group.add<Image>(params.image, params.size);
      tile.setAnchor(0, 0);
      tile.setPosition({x, rows * params.size.height});
    }
  } while (needsAnotherRow(params, ++rows, screen.screenH));

  if (group.width() < screen.screenW) group.setWidth(screen.screenW);
  return group;
}

}  // namespace jumblix
