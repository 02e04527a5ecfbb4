#pragma once

#include <string_view>

#include "platform/display/group.hpp"

namespace jumblix {

/// Sprays particles as a JSON resource describes them, from the moment that it is made. Its alpha,
/// rotation and two scales apply to them. A missing or damaged file gives one that sprays nothing.
class Emitter : public Node {
public:
  Emitter(Birth birth, std::string_view descriptionPath);

  /// Particles move with the emitter, until one of these two is called.
  void leaveParticlesInWorld();
  void leaveParticlesIn(Group& group);

  /// Sprays again, for its whole duration.
  void start();
  /// Live particles finish.
  void stop();
  bool isPlaying() const;

  std::optional<Rect> localBounds() const override { return Rect{}; }
  void paint(Painter& painter) const override;
  bool covers(Point /*local*/) const override { return false; }
  NodeDescription describe() const override;
};

}  // namespace jumblix
