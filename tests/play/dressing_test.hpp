#pragma once

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/display/group.hpp"
#include "play/game_test.hpp"

namespace jumblix {

/// The dressing room's gestures. Garments are named "tops 2" and "pants 3".
class DressingTest : public virtual GameTest {
protected:
  static constexpr Point belly{1174, 700};
  /// Inside the locker and beside the garments, where a finger can only scroll.
  static constexpr double lockerMarginX = 235;

  /// Until the locker is open and its clothes have come to rest.
  void enterDressingRoom(const Progress& progress = {}) {
    prepare(progress);
    restart();
  }

  void restart() {
    launchInto(RoomID::dressing);
    game->wait(1500ms);
  }

  /// Drags the locker, without a fling, and lets it settle.
  void scrollLocker(double by) {
    const Point from{lockerMarginX, 768 - by / 2};
    game->down(from);
    game->move(from + Point{0, by});
    game->move(from + Point{1, by});
    game->up(from + Point{1, by});
    game->wait(1200ms);
  }

  /// Scrolls until the garment can be reached, and answers where it is.
  Point reach(const std::string& garment) {
    for (int tries = 0; tries < 10 && std::abs(centreOf(garment).y - 768) > 550; ++tries) {
      scrollLocker(std::clamp(768 - centreOf(garment).y, -1000.0, 1000.0));
    }
    return centreOf(garment);
  }

  /// Pulls it off its hanger, brings its middle there, and keeps the finger down.
  void carry(const std::string& garment, Point to, FingerID finger = 1) {
    const Point from = reach(garment);
    game->down(from, finger);
    game->move(from + Point{200, 0}, finger);
    game->move(to, finger);
  }

  void putOn(const std::string& garment) {
    carry(garment, belly);
    game->up(belly);
    game->wait(200ms);
  }

  bool hangs(const std::string& garment) const {
    const Node* node = game->find(garment);
    return node && node->parent()->myName == "clothingGroup";
  }

  void tapRow(int character, FingerID finger = 1) {
    const Point row = centreOf(fmt::format("menuRow {}", character));
    game->down(row, finger);
    game->up(row, finger);
  }

  /// Until the new character's clothes have come to rest.
  void switchTo(int character) {
    tapRow(character);
    waitForClip("dress_slide_in");
    game->wait(2s);
  }

  void waitForClip(std::string_view clip) {
    waitUntil([&] { return game->state().clip == clip; }, clip);
  }

  static std::string fileOf(int character) { return fmt::format("charData_{:02}.json", character); }
  Json saved(int character, const char* key) const { return savedFile(fileOf(character))[key]; }

  int timesSaved(int character) const {
    return int(std::ranges::count(game->journaled(Journal::Type::save), fileOf(character)));
  }
};

}  // namespace jumblix
