/*
 * Keeps the motor's state in one optional speed and makes knob and sounds follow it. Every change
 * goes through `turnTo`, which silences the old speed before it stores the new one; `start` and
 * `stop` add the sounds of the change itself.
 */
#include "kitchen/appliances/blender_switch.hpp"

#include "foundation/sounds/sound_table.hpp"
#include "foundation/tweens/tweens.hpp"

namespace jumblix::kitchen {
namespace {

constexpr double anglePerSpeed = 90;
constexpr double turningSpeed = 80;

// The number of the speed ends the sound's name, so high gives "blender_loop2". The names loaded
// below must keep to this.
std::string soundAt(BlenderSwitch::Speed speed, const std::string& stem) {
  return stem + std::to_string(static_cast<int>(speed));
}

}  // namespace

BlenderSwitch::BlenderSwitch(Node& knob, SoundTable& sounds, std::string_view soundsDir)
    : knob_(knob), sounds_(sounds) {
  sounds_.loadSounds(soundsDir, {{"blender_loop1", "blender_loop.wav"},
                                 {"blender_loop2", "blender_loop2.wav"},
                                 {"blender_off1", "blender_off.mp3"},
                                 {"blender_off2", "blender_off2.mp3"},
                                 {"blender_start", "blender_start.mp3"},
                                 {"switch_tap", "switch.mp3"}});
}

void BlenderSwitch::start(Speed speed, StartedBy from) {
  // At an unchanged speed only the click is heard, and the loop runs on.
  if (speed != speed_) {
    turnTo(speed);
    const Callback<> hum{
        life_, [this, speed] { sounds_.playSound(soundAt(speed, "blender_loop"), {.loops = -1}); }};
    if (from == StartedBy::food) {
      sounds_.playSound("blender_start", {.onCompleteFunc = hum});
    } else {
      hum();
    }
  }
  sounds_.playSound("switch_tap");
}

void BlenderSwitch::stop() {
  if (!speed_) return;
  // The sound must be chosen first, since `turnTo` clears the speed.
  sounds_.playSound(soundAt(*speed_, "blender_off"));
  turnTo(std::nullopt);
}

void BlenderSwitch::turnTo(std::optional<Speed> speed) {
  sounds_.stopSound("blender_start");
  if (speed_) sounds_.stopSound(soundAt(*speed_, "blender_loop"));
  speed_ = speed;
  rotateObj(*knob_,
            {.rot = speed ? static_cast<int>(*speed) * anglePerSpeed : 0, .spd = turningSpeed});
}

}  // namespace jumblix::kitchen
