/*
 * Moves a cyclist by a cadence that the taps set. Every fifth frame updateCadence() picks a
 * target, from the average tap interval in a race and from demoTarget_ in the demonstration, and
 * Cadence eases its value towards it. In each frame the eased value, not the target, moves the
 * character along x and turns the pedals. onReset() and onAfterHideDemo() drop the cadence to 0 at
 * once, while demonstration() and onGo() make the next frame choose a target.
 */
#include <cmath>

#include "foundation/maths/lists.hpp"
#include "foundation/maths/numbers.hpp"
#include "foundation/services.hpp"
#include "platform/time/tweens.hpp"
#include "rig/view/posing.hpp"
#include "shell/help_params.hpp"
#include "sports/moving/moving_sports.hpp"
#include "sports/moving/races/bicycle.hpp"
#include "sports/moving/races/pace.hpp"
#include "sports/moving/races/tap_race.hpp"

namespace jumblix::sports {
namespace {

constexpr RaceConfig race{.demoLength = 6000,
                          .length = 52000,
                          .charY = 1180,
                          .cameraDamping = 15,
                          .restingLookAhead = 300,
                          .runOutScreens = 2,
                          .shadow = {.xScRatio = 3.6, .yScRatio = 1.4},
                          .shadowOffset = {80, 60}};

constexpr int framesPerUpdate = 5;
constexpr double stepPerCadence = 0.5;
constexpr double topLookAhead = 1200;
constexpr double easyDemoCadence = std::lerp(minCadence, maxCadence, 0.4);
/// A smaller change of the target waits until the last one has been reached.
constexpr double urgentChange = 15;

/// The cadence, which eases towards its target.
class Cadence {
public:
  explicit Cadence(Tweens& tweens) : tweens_(tweens) {}

  double value() const { return value_; }

  void reset() {
    tween_.cancel();
    value_ = tweenTarget_ = 0;
  }

  void aimAt(double target) {
    // Measured from the last target, not from the present value, so small changes add up: while a
    // tween to 100 is running, 105 and 110 are passed over and 115 starts a new one.
    const double change = std::abs(target - tweenTarget_);
    if (change == 0 || (tween_.pending() && change < urgentChange)) return;

    tweenTarget_ = target;
    // Rising from 0 to 25 takes 300 + 7 * 25 = 475 ms. Falling from 180 to 0 counts as a way of
    // 100 only and takes 500 + 20 * 100 = 2500 ms.
    const double way = std::min(std::abs(target - value_), 100.0);
    const TweenTiming timing = target >= value_
                                   ? TweenTiming{.time = 300ms + 7ms * way, .ease = Ease::inQuad}
                                   : TweenTiming{.time = 500ms + 20ms * way, .ease = Ease::outQuad};
    tween_.replaceWith(tweens_.drive(life_, timing, [this, from = value_, target](double share) {
      value_ = std::lerp(from, target, share);
    }));
  }

private:
  Tweens& tweens_;
  double value_ = 0;
  double tweenTarget_ = 0;
  Task tween_;
  Lifetime life_;
};

class Bike final : public TapRace {
public:
  explicit Bike(const SportParams& params)
      : TapRace(params, race), bicycle_(view_), cadence_(params.services.tweens) {
    bicycle_.onFootUp = {life_, [this] { showJustStarted(); }};
    bicycle_.onFootDown = {life_, [this] { showJustStopped(); }};
  }

private:
  void onReset() override {
    halt();
    frames_ = 0;
    bicycle_.reset();
    // The tilting calls itself through callbacks tied to this lifetime. Renewing it ends the
    // former loop, which would otherwise go on beside the new one.
    headLoop_.renew();
    tiltHead();
  }

  void onAfterHideDemo() override {
    // The end of the demonstration only sets the target to 0, from where the cadence would take a
    // while to ease down. Cutting it off here keeps the bike from rolling away from the start
    // line.
    halt();
    resetCamera();
  }

  HelpParams demonstration() override {
    updateNextFrame();
    demoTarget_ = easyDemoCadence;
    // The target stays at 87 until run 3 raises it to 180.
    const auto quicken = [this](int run) {
      if (run == 3) demoTarget_ = maxCadence;
      return HelpChange{.stop = !course_.inDemo(),
                        .delay = run == 2 ? std::optional<Millis>(100ms) : std::nullopt};
    };
    return {.firstDelay = 500ms, .delay = 200ms, .loops = 100, .onLoop = {life_, quicken}};
  }

  void onGo() override { updateNextFrame(); }

  void onFrame() override {
    if (++frames_ % framesPerUpdate == 0) updateCadence();
    // At the top cadence of 180 this is 90 units a frame.
    view_.x += cadence_.value() * stepPerCadence;
    bicycle_.pedal(cadence_.value());
  }

  bool isMoving() const override { return cadence_.value() > 0; }
  bool hasStopped() const override { return !isMoving(); }
  bool goesFasterThan(double ratio) const override {
    return cadence_.value() / maxCadence >= ratio;
  }

  void halt() {
    cadence_.reset();
    target_ = 0;
  }

  // Leaves the counter at 4, so that the next onFrame() makes it 5 and updates the cadence at
  // once.
  void updateNextFrame() { frames_ = framesPerUpdate - 1; }

  void updateCadence() {
    if (course_.playing()) {
      target_ = targetCadenceFor(averageInterval(), target_);
    } else {
      target_ = course_.inDemo() ? demoTarget_ : 0;
    }
    if (view_.face().atRest() && isSprinting()) showMood(Expr::pressure);
    cadence_.aimAt(target_);

    const double ahead =
        twoDistMatch(cadence_.value(), minCadence, maxCadence, race.restingLookAhead, topLookAhead);
    course_.lookAhead({.x = ahead, .dur = 1500ms, .ease = Ease::outQuad});
  }

  // The rider has to be well under way and yet far behind a high target: a target of 160 at a
  // cadence of 110 counts, 145 at 110 does not.
  bool isSprinting() const {
    const double cadence = cadence_.value();
    return target_ > 130 && target_ > cadence + 40 && cadence > (minCadence + maxCadence) / 2;
  }

  /// Tilts the head and brings it back, again and again.
  void tiltHead() {
    Random& random = course_.services().random;
    const int size = random.upTo(5) <= 2 ? random.between(2, 7) : random.between(0, 2);
    const double tilt = random.oneIn(2) ? size : -size;
    const PartList list = random.oneIn(2) ? PartList::headGr : PartList::headNeckGr;
    const auto duration = [&random, tilt] {
      return twoDistMatch(tilt, 0, 7, 200ms, 1000ms) * random.between(8, 12) / 10;
    };
    // Turns back the same list that was tilted, so that no part keeps a rest of the angle. Its end
    // calls tiltHead() again, which draws a new size, side and list.
    const auto back = [this, &random, list, duration] {
      rotateList(view_, list,
                 {.rot = 0,
                  .dur = duration(),
                  .del = Millis{random.upTo(3000)},
                  .onComplete = {headLoop_, [this] { tiltHead(); }}});
    };
    rotateList(view_, list, {.rot = tilt, .dur = duration(), .onComplete = {headLoop_, back}});
  }

  Bicycle bicycle_;
  Cadence cadence_;
  // Goes back into targetCadenceFor() as the value that limits the next change.
  double target_ = 0;
  double demoTarget_ = 0;
  int frames_ = 0;
  Lifetime headLoop_;
};

}  // namespace

std::unique_ptr<SportModule> createBike(const SportParams& params) {
  return std::make_unique<Bike>(params);
}

}  // namespace jumblix::sports
