/*
 * Animates the cloth through its y scale with two overlapping tweens, one that stretches it and
 * one that springs it back. takeOff() and follow() both start the pair through bounce(), and
 * status_ keeps one landing from being reported frame after frame.
 */
#include "sports/moving/trampoline/fabric.hpp"

#include <cmath>

#include "foundation/maths/numbers.hpp"
#include "foundation/tweens/tweens.hpp"

namespace jumblix::sports {
namespace {

constexpr double minScale = 0.5;
constexpr double maxScale = 0.93;
constexpr double midScale = std::lerp(minScale, maxScale, 0.5);
constexpr double startScale = std::lerp(minScale, maxScale, 0.65);

constexpr Slot stretchSlot = Slot::custom1;
constexpr Slot springSlot = Slot::custom2;

}  // namespace

void Fabric::reset() {
  cancelAllTrans(*picture_);
  picture_->yScale = startScale;
  status_ = Status::settled;
}

void Fabric::takeOff(double speed, double height) {
  // A push at speed 1000 and height 0 gives 1.8 * 1, which from the start scale of about 0.78 is
  // capped at 0.93.
  const double push =
      twoDistMatch(speed, 400, 1000, 1.1, 1.8) * twoDistMatch(height, 0, 140, 1, 0.5);
  bounce(Status::up, std::min(maxScale, picture_->yScale * push), minScale, 2000ms);
}

bool Fabric::follow(double velocity, double height) {
  // Positive velocity means falling. A fall faster than 1000 counts as a landing even while the
  // cloth is already down.
  if (velocity > 0 && (status_ != Status::down || velocity > 1000)) {
    const double sag =
        std::max(twoDistMatch(velocity, 900, 1300, midScale, maxScale), picture_->yScale);
    bounce(Status::down, sag, std::min(sag * 0.7, maxScale), 1200ms);
    return true;
  }
  if (status_ == Status::down && std::abs(velocity) < 300 && std::abs(height) < 45) {
    status_ = Status::settled;
    cancelTrans(*picture_, springSlot);
    scaleObj(*picture_, {.ySc = std::max(maxScale * 0.85, picture_->yScale),
                         .dur = 1400ms,
                         .ease = Ease::outElastic,
                         .slot = stretchSlot});
  }
  return false;
}

void Fabric::bounce(Status status, double stretch, double back, Millis backTime) {
  status_ = status;
  scaleObj(*picture_,
           {.ySc = stretch, .dur = 900ms, .ease = Ease::outElastic, .slot = stretchSlot});
  // Starts 150 ms after the stretch and then cancels it, because both change the same scale and
  // would work against each other.
  scaleObj(*picture_, {.ySc = back,
                       .dur = backTime,
                       .del = 150ms,
                       .ease = Ease::outElastic,
                       .slot = springSlot,
                       .start = {life_, [this] { cancelTrans(*picture_, stretchSlot); }},
                       .func = {life_, [this] { status_ = Status::settled; }}});
}

}  // namespace jumblix::sports
