#pragma once

#include <optional>

#include "dressing/hanger.hpp"
#include "rig/actions/dressing_actions.hpp"

namespace jumblix::dressing {

class Locker;
class RoomCharacter;
struct RoomContext;

/// A garment of the locker, on its way from its hanger to the character and back.
class ClothPiece {
public:
  /// Hangs it in a new slot. `onArrival` is called when it has landed on the character.
  ClothPiece(RoomContext& room, Locker& locker, RoomCharacter& character, const ClosetItem& item,
             Reaction feeling, Callback<void(ClothPiece&)> onArrival);

  const int id;
  const ClothesArea area;
  const Reaction reaction;  ///< What the character thinks of it.

  bool isWorn() const { return state_ == State::worn; }
  /// Hides it: the character shows a picture of its own.
  void wear();
  void returnToHanger();

private:
  enum class State { hanging, picked, falling, movingOnChar, worn };

  struct Grip {
    FingerID finger;
    Point offset;  ///< From the middle of the garment.
    bool reactedOnLook = false;
  };

  bool onClothTouch(const TouchEvent& event);
  void grab(const TouchEvent& event);
  bool pull(const TouchEvent& event);
  void unhook(Point finger);
  void carry(Point finger);
  void release();

  void letGo();
  void springBack();
  void flyOntoCharacter();
  void dropCloth();

  RoomContext& room_;
  Locker& locker_;
  RoomCharacter& character_;
  Callback<void(ClothPiece&)> onArrival_;
  Hanger hanger_;
  Owned<Node> picture_;
  double initScale_;
  State state_ = State::hanging;
  std::optional<Grip> grip_;
  Millis touchTime_;  // Of the last touch that the character noticed.
  Lifetime life_;
};

}  // namespace jumblix::dressing
