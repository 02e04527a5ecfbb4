#pragma once

#include <optional>

#include "platform/display/node.hpp"

namespace jumblix {
class SoundTable;
}

namespace jumblix::kitchen {

/// The blender's switch, and the sounds of its motor.
class BlenderSwitch {
public:
  enum class Speed { low = 1, high = 2 };
  enum class StartedBy { tap, food };

  /// It loads its sounds from the folder into the table, which must outlive it.
  BlenderSwitch(Node& knob, SoundTable& sounds, std::string_view soundsDir);

  Node& knob() const { return *knob_; }
  /// None while it is off.
  std::optional<Speed> speed() const { return speed_; }

  /// A food starts it with a run-up.
  void start(Speed speed, StartedBy from);
  void stop();

private:
  void turnTo(std::optional<Speed> speed);

  Handle<Node> knob_;
  SoundTable& sounds_;
  std::optional<Speed> speed_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen
