#pragma once

#include "platform/display/node.hpp"

namespace jumblix::sports {

/// The trampoline's cloth, which sags by its y scale. It is for the eye alone.
class Fabric {
public:
  explicit Fabric(Node& picture) : picture_(picture) {}

  void reset();
  /// `speed` is that of the jumper before the push, and `height` his height above the cloth.
  void takeOff(double speed, double height);
  /// Every frame in which the jumper is near. Answers whether he has just landed.
  bool follow(double velocity, double height);

private:
  enum class Status { settled, up, down };

  void bounce(Status status, double stretch, double back, Millis backTime);

  Handle<Node> picture_;
  Status status_ = Status::settled;
  Lifetime life_;
};

}  // namespace jumblix::sports
