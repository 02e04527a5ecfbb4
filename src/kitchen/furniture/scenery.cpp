/*
 * Builds the still backdrop from plain pictures and shapes, with no bodies and no touch.
 * buildScenery lays the wall under the whole main group, then spreads tiles, shelves and drawers
 * over the room's layers, which must exist by then. The tile grid and both shelves take their
 * height from tilesTop, so they move together.
 */
#include "kitchen/furniture/scenery.hpp"

#include "foundation/colors.hpp"
#include "kitchen/room_context.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix::kitchen {
namespace {

constexpr Color wallColor = convertColorFrom255(255, 215, 64);

constexpr Size tileSize{376, 376};
constexpr int tileRows = 3;
constexpr int tileColumns = 10;
constexpr double tilesTop = 500;

constexpr Size shelfSize{833, 27};
constexpr double shadowDrop = 800;
constexpr Color shadowTop = [] {
  Color color = convertColorFrom255(159, 158, 158);
  color.a = 0.2;
  return color;
}();
// The same grey as shadowTop with no opacity, so the gradient fades out without changing its tint.
constexpr Color shadowBottom = [] {
  Color color = shadowTop;
  color.a = 0;
  return color;
}();

constexpr Size drawerSize{373, 624};
constexpr int numDrawers = 5;

void addPicture(Group& layer, std::string_view path, Size size, Point topLeft) {
  auto& picture = layer.add<Image>(path, size);
  picture.setAnchor(0, 0);
  picture.setPosition(topLeft);
}

void addTiles(Group& layer) {
  // Ten tiles of 376 are 3760 wide, so the grid starts 1880 left of the screen's middle. Its three
  // rows reach from 500 down to 1628.
  const double left = halfW - tileColumns * tileSize.width / 2;
  for (int row = 0; row < tileRows; ++row) {
    for (int column = 0; column < tileColumns; ++column) {
      addPicture(layer, "kitchen/tiles.jpg", tileSize,
                 {left + column * tileSize.width, tilesTop + row * tileSize.height});
    }
  }
}

/// It rests on the top row of tiles, and its shadow falls to the right, fading as it goes.
void addShelf(Group& layer, double x) {
  const double left = x - shelfSize.width / 2;
  const double width = shelfSize.width;
  // A slanted shape whose lower edge lies one shelf width further right. For x = 1000 the upper
  // edge runs from 583.5 to 1416.5 and the lower one, 800 below, from 1416.5 to 2249.5.
  const std::vector<Point> corners{{left, tilesTop},
                                   {left + width, tilesTop},
                                   {left + 2 * width, tilesTop + shadowDrop},
                                   {left + width, tilesTop + shadowDrop}};
  // The point is the middle of the box around the corners, which is two shelf widths wide.
  auto& shadow = layer.add<Polygon>(Point{left + width, tilesTop + shadowDrop / 2}, corners);
  shadow.gradient = Gradient{.from = shadowTop, .to = shadowBottom};
  layer.add<Rectangle>(Point{x, tilesTop - shelfSize.height / 2}, shelfSize).fill = black;
}

}  // namespace

void buildScenery(const RoomContext& room) {
  const Layout& layout = room.layout;
  auto& wall = room.mainGroup.add<Rectangle>(layout.visible.centre(), layout.visible.size());
  wall.fill = wallColor;
  // The layers are already in the main group, and the wall, added after them, would otherwise hide
  // them.
  wall.toBack();

  addTiles(room.layer(Layer::tiles));
  addShelf(room.layer(Layer::tiles), layout.centerX - 850);
  addShelf(room.layer(Layer::leftShelf), layout.centerX + 600);

  // Five drawers of 373 stand side by side on the floor, from centerX - 375 to centerX + 1490.
  for (int i = 0; i < numDrawers; ++i) {
    addPicture(room.layer(Layer::center), "kitchen/drawers.jpg", drawerSize,
               {layout.centerX - 375 + i * drawerSize.width, layout.floor - drawerSize.height});
  }
}

}  // namespace jumblix::kitchen
