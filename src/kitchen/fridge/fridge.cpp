/*
 * Builds the fridge's column from flat shapes and fakes its perspective. Each shelf has a board, a
 * front strip and a clipped band that holds its contents. Board and contents are shifted by the
 * shelf's height relative to halfH, so whoever moves the column has to call updateShelfPosition
 * for the view to follow.
 */
#include "kitchen/fridge/fridge.hpp"

#include "platform/core/journal.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix::kitchen {
namespace {

constexpr double edgeWidth = 42;
constexpr double outerWidth = fridgeWidth + edgeWidth;
constexpr double innerWidth = fridgeWidth - edgeWidth;

constexpr double shelfSpacing = 260;
constexpr double shelfDepth = 116;
constexpr double shelfHeight = 15;
constexpr double maxShelfDistortion = 20;
constexpr double distortionPerUnit = 0.1;

}  // namespace

Fridge::Fridge(const RoomContext& room, int numberOfShelves)
    : numberOfShelves_(numberOfShelves),
      column_(room.mainGroup.addGroup("fridge")),
      door_(room.services, room.mainGroup, {outerWidth, room.layout.visible.height()}) {
  column_->y = door_.group().y = room.layout.visible.top;

  Group& inside = column_->addGroup();
  // The parts are centred on x 0 and span outerWidth with the edge strips, so this puts their
  // right side at the column's origin.
  inside.x = -outerWidth / 2;
  const auto addUpright = [&](double x, double width, double grey) {
    inside.add<Rectangle>(Point{x, height() / 2}, Size{width, height()}).fill = Color::grey(grey);
  };

  addUpright(0, fridgeWidth, 0.9);
  for (const int side : {-1, 1}) addUpright(side * (innerWidth - shelfDepth) / 2, shelfDepth, 0.8);
  for (int number = 1; number <= numberOfShelves; ++number) addShelf(inside, number);
  for (const int side : {-1, 1}) addUpright(side * fridgeWidth / 2, edgeWidth, 1);
  updateShelfPosition();
}

double Fridge::height() const {
  // One spacing more than there are shelves leaves room below the lowest: 4 shelves give 1300.
  return (numberOfShelves_ + 1) * shelfSpacing;
}

void Fridge::addShelf(Group& inside, int number) {
  constexpr double front = innerWidth / 2;
  constexpr double back = front - shelfDepth;
  constexpr double bandHeight = shelfSpacing - shelfHeight / 2;
  // The middle of the shelf's front strip. Shelf 2 has its line at 512.5 and a band from 260, the
  // underside of shelf 1, down to that line.
  const double line = number * shelfSpacing - shelfHeight / 2;

  // Drawn as seen from above at its deepest, and scaled about its front edge for any other view.
  auto& board = inside.add<Polygon>(
      Point{},
      std::vector<Point>{
          {-front, 0}, {-back, -maxShelfDistortion}, {back, -maxShelfDistortion}, {front, 0}});
  board.anchorY = 1;
  board.fill = Color::grey(0.95);

  auto& band = inside.add<Container>(Size{innerWidth, bandHeight});
  band.y = line - bandHeight / 2;
  inside.add<Rectangle>(Point{0, line}, Size{innerWidth, shelfHeight});
  // Content is placed from the band's middle, so half the band's height brings its origin to the
  // line.
  shelves_.push_back({line, board, band.addGroup(), bandHeight / 2});
}

Group* Fridge::contentOf(int number) const {
  if (number >= 1 && number <= numberOfShelves_) return shelves_[number - 1].content.get();
  column_->platform().journal.print("Error: No Shelf with that index!");
  return nullptr;
}

void Fridge::addToShelf(int number, Node& object, Point spot) {
  Group* content = contentOf(number);
  if (!content) return;
  content->insert(object);
  object.setPosition(spot);
}

Point Fridge::shelfLocalCoords(int number, Point spot) const {
  const Group* content = contentOf(number);
  return content ? content->localToContent(spot) : Point{};
}

void Fridge::updateShelfPosition() {
  for (const Shelf& shelf : shelves_) {
    // Positive below halfH, where the board shows its top; above, the negative scale flips it to
    // show the underside. At 100 units below, rise is 10, the board has half its full depth and
    // the content moves up by 5. From 200 units on it stays at 20.
    const double rise = std::clamp(distortionPerUnit * (column_->y + shelf.line - halfH),
                                   -maxShelfDistortion, maxShelfDistortion);
    shelf.board->y = shelf.line + (rise > 0 ? -shelfHeight : shelfHeight) / 2;
    shelf.board->yScale = rise / maxShelfDistortion;
    shelf.content->y = shelf.contentY - rise / 2;
  }
}

double Fridge::getLeftSideGlobal() const {
  // The middle of the left edge strip, whose outer side lies at -outerWidth.
  return column_->localToContent({edgeWidth / 2 - outerWidth, 0}).x;
}

void Fridge::renderAbove() {
  // The door goes last, to end up in front of the column.
  column_->toFront();
  door_.group().toFront();
}

}  // namespace jumblix::kitchen
