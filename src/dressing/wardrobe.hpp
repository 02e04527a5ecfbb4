#pragma once

#include <deque>

#include "dressing/cloth_piece.hpp"

namespace jumblix::dressing {

/// One character's garments. They fill the locker for as long as this lasts.
class Wardrobe {
public:
  Wardrobe(RoomContext& room, Locker& locker, RoomCharacter& character);
  ~Wardrobe();

private:
  void putOn(ClothPiece& piece);

  Locker& locker_;
  RoomCharacter& character_;
  std::deque<ClothPiece> pieces_;  // A deque, because a piece's callbacks hold its address.
  Lifetime life_;
};

}  // namespace jumblix::dressing
