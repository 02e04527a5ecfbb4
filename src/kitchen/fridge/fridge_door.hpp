#pragma once

#include "foundation/sounds/sound_table.hpp"
#include "platform/display/group.hpp"

namespace jumblix::kitchen {

/// It swings about its right edge, a picture a frame, and is not drawn at all while it stands open.
class FridgeDoor {
public:
  /// Shut, and covering that size to the left of its origin and below it.
  FridgeDoor(const Services& services, Group& parent, Size covered);

  Group& group() const { return *group_; }
  bool isOpen() const;

  /// Each goes on from the present picture, in place of any movement under way.
  void open(Callback<> onOpen);
  void close(Callback<> onClosed);
  void stop();

private:
  void swingTo(int frame, Callback<> onArrived);
  void step();
  void showFrontDoor();

  Size size_;
  Owned<Group> group_;
  SoundTable sounds_;
  int currFrame_;
  int targetFrame_;
  Callback<> onArrived_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen
