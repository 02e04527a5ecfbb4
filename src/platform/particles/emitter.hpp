#pragma once

#include <string_view>

#include "platform/core/random.hpp"
#include "platform/display/group.hpp"
#include "platform/particles/particle.hpp"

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
  void stop() { spraying_.reset(); }
  bool isPlaying() const { return spraying_.has_value(); }
  int numParticles() const { return static_cast<int>(particles_.size()); }

  std::optional<Rect> localBounds() const override { return Rect{}; }
  void paint(Painter& painter) const override;
  bool covers(Point /*local*/) const override { return false; }
  NodeDescription describe() const override { return {.kind = "emitter"}; }

private:
  struct Spraying {
    Millis elapsed{};
    double owed = 0;  ///< Particles that are due but not yet born.
  };

  void loadPictures();
  void advance();
  void spray();
  void onFree() override;

  EmitterDescription description_;
  std::vector<std::shared_ptr<Texture>> pictures_;
  std::vector<Particle> particles_;
  std::optional<Spraying> spraying_;
  Handle<Group> space_;  // Where particles are left; while there is none, they move along.
  Random random_;
  FrameListener ticker_;
  Lifetime playback_;
};

}  // namespace jumblix
