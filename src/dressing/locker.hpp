#pragma once

#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/sprite.hpp"

namespace jumblix::dressing {

struct RoomContext;

/// The row of lockers: closed ones for the eye, and the one whose door opens on a scrolling list.
class Locker {
public:
  explicit Locker(RoomContext& room);

  void toFront() { group_->toFront(); }

  /// An empty group below those that are there.
  Group& addSlot(double height);
  /// Without its slots, the list does not scroll until it has been shown again.
  void empty();

  /// The door opens and the clothes glide down, to show that they can be scrolled.
  void openWithPreview();
  void closeDoor();

  /// The list goes on with a touch that began on a garment.
  void takeFocus(const TouchEvent& event);

private:
  void playDoor(std::string_view sequence, SpriteEvent::Phase phase, std::function<void()> action);
  void runScrollPreview();
  void startScrolling();

  RoomContext& room_;
  Owned<Group> group_;
  Handle<Group> list_;
  Handle<Sprite> door_;
  std::vector<double> bookmarks_;
  double nextSlotY_ = 0;
  Lifetime life_;
};

}  // namespace jumblix::dressing
