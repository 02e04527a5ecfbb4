/*
 * Plays the room's sounds by building ids for one sound table. A sound with variants gets its
 * number from a random table of its own, and playVariant joins that number to the prefix.
 * Scrolling is a small state machine on previousY_: beginScroll empties it, and each scrollTo
 * compares the finger with the event before.
 */
#include "dressing/room_sounds.hpp"

#include "foundation/folders.hpp"
#include "foundation/maths/numbers.hpp"

namespace jumblix::dressing {
namespace {

// Sizes all three random tables, so each prefix given to playVariant needs as many numbered ids in
// soundsInit.
constexpr int variants = 2;

// How far the finger has moved since its last event.
constexpr double shortRustleMove = 40;
constexpr double longRustleMove = 60;

std::vector<SoundDef> soundsInit() {
  return {{"clothes_on_1", "clothes_on.mp3"},
          {"clothes_on_2", "clothes_on2.mp3"},
          {"clothes_scroll_short_1", "clothes_scroll1.mp3"},
          {"clothes_scroll_long_1", "clothes_scroll2.mp3"},
          {"clothes_scroll_long_2", "clothes_scroll3.mp3"},
          {"clothes_take", "grab.mp3"},
          {"door_open_1", "door_open1.mp3"},
          {"door_close_1", "door_close1.mp3"},
          {"door_close_2", "door_close2.mp3"},
          {"hanger_pull", "hanger_pull.mp3"},
          {"char_exit", "fly.mp3"},
          {"char_enter", "slide_in.mp3"},
          {"paper_fly", "paper_fly.mp3"},
          {"paper_slide_in", "paper_slide_in.mp3"},
          {"wall_slap", "wall_slap.mp3"},
          {"character_select", "item_select.mp3", soundsCommonDir},
          {"menu_click_up_down", "up_down.mp3", soundsCommonDir}};
}

}  // namespace

// forActions_ is built from life_ and table_, so the header has to declare it after both.
RoomSounds::RoomSounds(const Services& services)
    : table_(services, soundsCommonDir + "dressing/", soundsInit()),
      clothesOnTable_(createRandomTable(services, variants)),
      clothesScrollTable_(createRandomTable(services, variants)),
      doorCloseTable_(createRandomTable(services, variants)),
      forActions_(services, life_, table_) {}

void RoomSounds::playClothesOn() {
  playVariant("clothes_on_", clothesOnTable_);
}

void RoomSounds::playDoorClose() {
  playVariant("door_close_", doorCloseTable_);
}

// The first event after beginScroll only stores its position. The position is stored even while a
// rustle is playing, so the next move is measured from the last event and not from the last sound.
// From 100 to 150 is 50 and gives the short rustle, to 170 is 70 and gives a long one, and a move
// of exactly 40 stays silent.
void RoomSounds::scrollTo(double fingerY) {
  const std::optional<double> previousY = std::exchange(previousY_, fingerY);
  if (!previousY) return;
  for (const char* rustle :
       {"clothes_scroll_long_1", "clothes_scroll_long_2", "clothes_scroll_short_1"}) {
    if (table_.isSoundPlaying(rustle)) return;
  }

  const double move = findDistance(*previousY, fingerY);
  if (move > longRustleMove) {
    playVariant("clothes_scroll_long_", clothesScrollTable_);
  } else if (move > shortRustleMove) {
    play("clothes_scroll_short_1");
  }
}

void RoomSounds::playVariant(std::string_view prefix, RandomTable<int>& bag) {
  play(std::string(prefix) + std::to_string(bag.giveRandomValue()));
}

}  // namespace jumblix::dressing
