#pragma once

#include <deque>

#include "platform/display/sprite.hpp"

namespace jumblix {
class Rectangle;
class SoundTable;
}  // namespace jumblix

namespace jumblix::kitchen {

enum class DoorState { shut, openingAjar, ajar, closingAjar, opening, open, closing };

/// A door's sprite has these sequences, each played once. It starts on the first.
namespace doorSequence {
inline const std::string openPreview = "openPreview";
inline const std::string closePreview = "closePreview";
inline const std::string openFull = "openFull";
inline const std::string closeFull = "closeFull";
}  // namespace doorSequence

struct DoorParams {
  Sprite& sprite;
  SoundTable& sounds;  ///< With "door_open" and "door_close".
  /// Where it can be tapped and swiped, in the sprite's parent.
  Rect shutZone;
  Rect openZone;
  Point opensTowards;  ///< Of length 1.

  Callback<bool()> takesTouches;
  /// What the child asks for; whether the door then moves is up to its appliance.
  Callback<> wantsOpen;
  Callback<> wantsShut;
  Callback<> onRest;  ///< After every movement that has run to its end.
};

/// The door of the microwave or the oven. A new movement replaces the one that is under way.
class Door {
public:
  explicit Door(DoorParams params);

  Sprite& sprite() const { return *sprite_; }
  DoorState state() const { return state_; }
  bool moves() const;
  /// As it last came to rest: it counts as shut while it opens, and as open while it closes.
  bool isOpen() const { return isOpen_; }

  /// Only when it is shut.
  void openAjar();
  /// Takes that back, as soon as it stands ajar.
  void closeAjar();
  /// Through the sequences, from that picture of the first.
  void open(std::deque<std::string> sequences, int firstPicture = 1);
  void close(std::deque<std::string> sequences);
  /// Whether the opening that is under way ends by asking to be shut, as the child would.
  void setCloseWhenOpen(bool close) { closeWhenOpen_ = close; }

private:
  void move(DoorState state, std::deque<std::string> sequences, int firstPicture = 1);
  void playNext(int firstPicture);
  void comeToRest();
  void setZone(const Rect& area);
  bool onSwipe(const TouchEvent& event);
  bool onTap();

  DoorParams params_;
  Handle<Sprite> sprite_;
  Handle<Rectangle> zone_;
  DoorState state_ = DoorState::shut;
  bool isOpen_ = false;
  // Both belong to the movement that is under way.
  bool leavePending_ = false;
  bool closeWhenOpen_ = false;
  std::deque<std::string> sequencesLeft_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen
