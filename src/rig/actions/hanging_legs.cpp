/*
 * Swings or dangles both legs of a figure whose feet are off the ground, either in an endless
 * round or once before a shake. A Legs object reads the rest angles when it is built and is copied
 * into its callbacks, so later motions turn about that same pose, even if a leg is mid-swing when
 * they start.
 */
#include "rig/actions/hanging_legs.hpp"

#include <array>

#include "foundation/maths/lists.hpp"
#include "rig/actions/idles.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix::idles {
namespace {

struct HangingSwing {
  double rot;
  double rot2;
  Millis dur = 1200ms;
  Millis del = 1ms;
};

// In the last step the right leg makes its four moves of 1200ms while the left, at 1500ms a move,
// is still under way, so the right one ends the step for both.
constexpr auto hangingSteps = std::to_array<PerLimb<HangingSwing>>({
    {{3.5, 2}, {-3.5, -2}},
    {{2.6, 2}, {-2.6, -2}},
    {{3, 2}, {-1, -2, 1500ms, 151ms}},
});
constexpr int movesPerStep = 4;

/// Both legs and their rest angles. The leg that finishes first takes the other on with it.
class Legs {
public:
  explicit Legs(CharView& view)
      : view_(view),
        rest_{view.parts.legs.right.whole->rotation, view.parts.legs.left.whole->rotation} {}

  void hang(std::size_t step, int times, const Callback<>& then) const {
    for (const Limb limb : bothLimbs) {
      const HangingSwing& by = hangingSteps[step][limb];
      leg(view_, limb,
          {.initRot = rest_[limb],
           .rot = by.rot,
           .rot2 = by.rot2,
           .dur = by.dur,
           .del = by.del,
           .times = times,
           .skipRecall = true,
           .onComplete = then});
    }
  }

  // The callback holds a copy of the object, since the one in legsSwing is a temporary. The step
  // wraps from 2 to 0.
  void keepHanging(std::size_t step) const {
    hang(step, movesPerStep,
         {view_, [*this, step] { keepHanging((step + 1) % std::size(hangingSteps)); }});
  }

  // Plays a single cycle, because legShake repeating by itself would keep the one angle drawn
  // here.
  void dangle(Limb limb, std::optional<int> times, const Callback<>& then) const {
    Random& random = view_.platform().random;
    legShake(view_, limb,
             {.initRot = rest_[limb],
              .rot = randChoose(random, {-1.5, -1.1, -0.6, 0.6, 1.1, 1.5}),
              .dur = Millis{random.between(700, 1000)},
              .del = Millis{random.upTo(500)},
              .times = times,
              .skipRecall = true,
              .onComplete = then});
  }

  // Without a delay, legShake waits its own 1600ms before the first shake; 1ms lets the shaking
  // follow the swing at once.
  Callback<> thenShake(std::optional<Millis> del = {}) const {
    return {view_, [*this, del] {
              for (const Limb limb : bothLimbs) {
                legShake(view_, limb, {.initRot = rest_[limb], .del = del});
              }
            }};
  }

private:
  CharView& view_;
  PerLimb<double> rest_;
};

}  // namespace

void legsSwing(CharView& view) {
  Legs(view).keepHanging(0);
}

void legsSwingThenShake(CharView& view) {
  const Legs legs(view);
  legs.hang(0, 1, legs.thenShake(1ms));
}

void legsDangle(CharView& view) {
  for (const Limb limb : bothLimbs) {
    repeat(view, [legs = Legs(view), limb](bool /*first*/, const Callback<>& next) {
      legs.dangle(limb, {}, next);
    });
  }
}

void legsDangleThenShake(CharView& view) {
  const Legs legs(view);
  for (const Limb limb : bothLimbs) legs.dangle(limb, 2, legs.thenShake());
}

}  // namespace jumblix::idles
