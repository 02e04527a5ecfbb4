/*
 * Builds a piece for each closet item, puts on those that the character already wears, and swaps
 * garments when a piece arrives. Each piece gets the same arrival callback, which leads to putOn,
 * and that passes the change on to the character. The destructor empties the locker.
 */
#include "dressing/wardrobe.hpp"

#include "characters/dressing_data.hpp"
#include "dressing/locker.hpp"
#include "dressing/room_character.hpp"
#include "dressing/room_context.hpp"

namespace jumblix::dressing {

Wardrobe::Wardrobe(RoomContext& room, Locker& locker, RoomCharacter& character)
    : locker_(locker), character_(character) {
  using enum Reaction;
  // Six of the ten entries are likes. Each garment draws once, so its reaction stays the same as
  // long as the wardrobe lasts.
  auto randTableReaction = createRandomTable(
      room.services, {dislike, dislike, neutral, neutral, like, like, like, like, like, like});
  const Callback<void(ClothPiece&)> onArrival{life_, [this](ClothPiece& piece) { putOn(piece); }};

  for (const ClosetItem& item : room.dressingData.getClosetData()) {
    ClothPiece& piece = pieces_.emplace_back(room, locker, character, item,
                                             randTableReaction.giveRandomValue(), onArrival);
    if (piece.id == character.wornID(piece.area)) piece.wear();
  }
  room.dressingData.unloadClosetSpritesheets();
}

Wardrobe::~Wardrobe() {
  locker_.empty();
}

void Wardrobe::putOn(ClothPiece& piece) {
  // Frees the area first. The loop does not leave out the piece itself, so wear() has to follow
  // it.
  for (ClothPiece& other : pieces_) {
    if (other.area == piece.area && other.isWorn()) other.returnToHanger();
  }
  piece.wear();
  character_.dress(piece.area, piece.id, piece.reaction);
}

}  // namespace jumblix::dressing
