#pragma once

#include <vector>

#include "kitchen/fridge/fridge_door.hpp"
#include "kitchen/room_context.hpp"

namespace jumblix::kitchen {

/// A column of shelves, several screens tall, and the door in front of it. The origin of both is
/// the fridge's top right corner. Shelves count from 1 at the top.
class Fridge {
public:
  Fridge(const RoomContext& room, int numberOfShelves);

  Group& column() const { return *column_; }
  FridgeDoor& door() { return door_; }
  const FridgeDoor& door() const { return door_; }
  double height() const;

  // A spot counts from the middle of its shelf's line. A shelf that the fridge lacks is reported.

  /// The shelf clips it to its band.
  void addToShelf(int number, Node& object, Point spot);
  /// In content units.
  Point shelfLocalCoords(int number, Point spot) const;

  /// What is let go to the right of this is put back.
  double getLeftSideGlobal() const;

  /// Redraws the perspective for the column's present height on the screen.
  void updateShelfPosition();
  void renderAbove();

private:
  struct Shelf {
    double line;
    Handle<Node> board;
    Handle<Group> content;
    double contentY;  // At eye level.
  };

  void addShelf(Group& inside, int number);
  Group* contentOf(int number) const;

  int numberOfShelves_;
  Owned<Group> column_;
  std::vector<Shelf> shelves_;
  FridgeDoor door_;
};

}  // namespace jumblix::kitchen
