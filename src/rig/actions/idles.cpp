#include "rig/actions/idles.hpp"

#include <functional>

#include "foundation/maths/lists.hpp"
#include "foundation/tweens/loops.hpp"
#include "rig/view/char_view.hpp"
#include "rig/view/posing.hpp"

namespace jumblix::idles {
namespace {

constexpr Millis strainDelay = 1600ms;
constexpr Millis noPause = 1ms;
constexpr Millis slowMove = 1500ms;

/// One cycle of a motion. `next` starts the following one.
using Cycle = std::function<void(bool first, const Callback<>& next)>;

void repeat(CharView& view, const Cycle& cycle, bool first = true) {
  cycle(first, {view, [&view, cycle] { repeat(view, cycle, false); }});
}

Random& randomOf(const CharView& view) {
  return view.platform().random;
}

Millis millis(Random& random, int low, int high) {
  return Millis{random.between(low, high)};
}

double eitherWay(Random& random, double magnitude) {
  return random.oneIn(2) ? magnitude : -magnitude;
}

int evenTimes(Random& random) {
  return randChoose(random, {2, 4, 6});
}

double rotationOf(const CharView& view, PartList list) {
  return view.parts.list(list).front()->rotation;
}

void outAndBack(CharView& view, PartList list, ListRotation out, ListRotation back) {
  out.onComplete = {view, [&view, list, back = std::move(back)] { rotateList(view, list, back); }};
  rotateList(view, list, std::move(out));
}

/// Back and forth between two angles that count from a rest angle, first towards `rot`.
struct Swing {
  double rot;
  double rot2 = 0;
  Millis dur;
  Millis del;
  int times;
};

void swing(Node& part, double rest, const Swing& by, const Callback<>& onComplete) {
  rotateLoop(part, {.value1 = rest + by.rot,
                    .value2 = rest + by.rot2,
                    .startValue = LoopEnd::value1,
                    .times = by.times,
                    .dur = by.dur,
                    .del = by.del,
                    .func = onComplete});
}

using DrawSwing = Swing (*)(Random& random, bool first);

void keepSwinging(CharView& view, Node& part, double rest, DrawSwing draw, bool first = true) {
  repeat(
      view,
      [&view, &part, rest, draw](bool isFirst, const Callback<>& next) {
        swing(part, rest, draw(randomOf(view), isFirst), next);
      },
      first);
}

Swing shaking(Random& random, bool first) {
  return {.rot = randChoose(random, {-0.5, -0.3, 0.5, 0.3}),
          .dur = millis(random, 50, 70),
          .del = first ? strainDelay : noPause,
          .times = evenTimes(random)};
}

Swing dangling(Random& random, bool /*first*/) {
  return {.rot = randChoose(random, {-1.5, -1.1, -0.6, 0.6, 1.1, 1.5}),
          .dur = millis(random, 700, 1000),
          .del = millis(random, 1, 500),
          .times = evenTimes(random)};
}

Swing tapping(Random& random, bool /*first*/) {
  return {.rot = eitherWay(random, random.between(0, 3)),
          .dur = millis(random, 200, 1000),
          .del = millis(random, 1, 2000),
          .times = evenTimes(random)};
}

Swing trembling(Random& random, bool first) {
  return {.rot = random.upTo(30) * 0.01,
          .dur = 160ms,
          .del = first ? strainDelay : 0ms,
          .times = evenTimes(random)};
}

Swing swaying(Random& random, bool /*first*/) {
  return {.rot = random.between(6, 10) * 0.1,
          .dur = slowMove,
          .del = millis(random, 1, 2000),
          .times = evenTimes(random)};
}

constexpr PerLimb<Swing> hangingSteps[]{
    {{3.5, 2, 1200ms, 1ms, 4}, {-3.5, -2, 1200ms, 1ms, 4}},
    {{2.6, 2, 1200ms, 1ms, 4}, {-2.6, -2, 1200ms, 1ms, 4}},
    {{3, 2, 1200ms, 1ms, 4}, {-1, -2, 1500ms, 151ms, 4}},
};

/// Both legs and their rest angles. The leg that finishes first takes the other on with it.
class Legs {
public:
  explicit Legs(CharView& view)
      : view_(view), rest_{leg(Limb::right).rotation, leg(Limb::left).rotation} {}

  void hang(std::size_t step) const {
    swingBoth(hangingSteps[step], [*this, step] { hang((step + 1) % std::size(hangingSteps)); });
  }

  void swingThenShake(const PerLimb<Swing>& swings, bool afterAWhile) const {
    swingBoth(swings, [*this, afterAWhile] { keepUp(shaking, afterAWhile); });
  }

  void keepUp(DrawSwing draw, bool first = true) const {
    for (const Limb limb : bothLimbs) keepSwinging(view_, leg(limb), rest_[limb], draw, first);
  }

private:
  Node& leg(Limb limb) const { return *view_.parts.legs[limb].whole; }

  void swingBoth(const PerLimb<Swing>& swings, const std::function<void()>& then) const {
    for (const Limb limb : bothLimbs) swing(leg(limb), rest_[limb], swings[limb], {view_, then});
  }

  CharView& view_;
  PerLimb<double> rest_;
};

double nodAngle(Random& random, std::optional<NodParams::Range> forwards) {
  if (forwards) return random.between(forwards->low, forwards->high);
  return eitherWay(random, random.upTo(5) <= 2 ? random.between(2, 7) : random.between(0, 2));
}

Millis nodTime(Random& random, double angle) {
  return twoDistMatch(std::abs(angle), 0, 7, 200ms, 1000ms) * random.between(8, 12) / 10;
}

}  // namespace

void arm(CharView& view, Limb limb, std::optional<double> rot) {
  const double rest = rotationOf(view, armList(limb));
  repeat(view, [&view, limb, rot, rest](bool /*first*/, const Callback<>& next) {
    const double by = rot ? *rot : randomOf(view).between(-25, 25) * 0.1;
    outAndBack(view, armList(limb), {rest + by, slowMove}, {rest, slowMove, 0ms, next});
  });
}

void arms(CharView& view, double rot) {
  arm(view, Limb::right, rot);
  arm(view, Limb::left, -rot);
}

void armShake(CharView& view, Limb limb) {
  const double rest = rotationOf(view, armList(limb));
  repeat(view, [&view, limb, rest](bool first, const Callback<>& next) {
    const Millis del = first ? strainDelay : noPause;
    const Millis dur = millis(randomOf(view), 40, 60);
    const double by = randChoose(randomOf(view), {-0.35, -0.2, 0.2, 0.35});
    outAndBack(view, armList(limb), {rest + by, dur, del}, {rest, dur, del, next});
  });
}

void legShake(CharView& view, Limb limb) {
  Node& leg = *view.parts.legs[limb].whole;
  keepSwinging(view, leg, leg.rotation, shaking);
}

void bodyGrOutShakeVertical(CharView& view) {
  static constexpr Millis stroke = 50ms;
  repeat(view, [&view, rest = view.parts.bodyGrOut->y](bool first, const Callback<>& next) {
    const auto up = [&view, rest, next] {
      moveList(view, PartList::bodyGrOut, {.y = rest - 1, .dur = stroke, .onComplete = next});
    };
    moveList(view, PartList::bodyGrOut,
             {.y = rest + 1,
              .dur = stroke,
              .del = first ? strainDelay : noPause,
              .onComplete = {view, up}});
  });
}

void legsSwing(CharView& view) {
  Legs(view).hang(0);
}

void legsSwingThenShake(CharView& view) {
  PerLimb<Swing> once = hangingSteps[0];
  once.right.times = once.left.times = 1;
  Legs(view).swingThenShake(once, false);
}

void legsDangle(CharView& view) {
  Legs(view).keepUp(dangling);
}

void legsDangleThenShake(CharView& view) {
  PerLimb<Swing> once{dangling(randomOf(view), true), dangling(randomOf(view), true)};
  once.right.times = once.left.times = 2;
  Legs(view).swingThenShake(once, true);
}

void foot(CharView& view, Limb limb) {
  Node& part = *view.parts.legs[limb].footGr;
  keepSwinging(view, part, part.rotation, tapping);
}

void headNeckGr(CharView& view, const NodParams& params) {
  const double headRest = params.initRot.value_or(rotationOf(view, PartList::headGr));
  const double neckRest = params.initRot.value_or(rotationOf(view, PartList::headNeckGr));
  repeat(view, [&view, params, headRest, neckRest](bool /*first*/, const Callback<>& next) {
    Random& random = randomOf(view);
    const bool head = random.oneIn(2);
    const double rest = head ? headRest : neckRest;
    const double by = nodAngle(random, head ? params.head : params.neck);
    const ListRotation out{rest + by, nodTime(random, by)};
    outAndBack(view, head ? PartList::headGr : PartList::headNeckGr, out,
               {rest, nodTime(random, by), millis(random, 1, 3000), next});
  });
}

void bodyGrOut(CharView& view) {
  static constexpr Millis move = 500ms;
  const double rest = rotationOf(view, PartList::bodyGrOut);
  repeat(view, [&view, rest](bool /*first*/, const Callback<>& next) {
    Random& random = randomOf(view);
    const double by = eitherWay(random, random.between(10, 100) * 0.01);
    outAndBack(view, PartList::bodyGrOut, {rest + by, move},
               {rest, move, millis(random, 1, 3000), next});
  });
}

void tremble(CharView& view) {
  keepSwinging(view, *view.parts.inside, view.parts.inside->rotation, trembling);
}

void sway(CharView& view) {
  keepSwinging(view, *view.parts.inside, view.parts.inside->rotation, swaying);
}

void bob(CharView& view) {
  repeat(view, [&view, rest = view.parts.inside->y](bool /*first*/, const Callback<>& next) {
    Random& random = randomOf(view);
    moveYLoop(*view.parts.inside, {.value1 = rest + 4,
                                   .value2 = rest,
                                   .startValue = LoopEnd::value1,
                                   .times = randChoose(random, {4, 6, 8}),
                                   .dur = 500ms,
                                   .del = random.oneIn(2) ? 0ms : millis(random, 2000, 3000),
                                   .func = next});
  });
}

}  // namespace jumblix::idles
