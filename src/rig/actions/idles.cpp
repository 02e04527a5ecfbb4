/*
 * Builds endless small motions out of single tweens. A draw function picks the values of one
 * cycle, the caller's params override them, and a play function runs the tweens and reports the
 * end, upon which repeat starts the next cycle. Legs, feet and the inner figure swing in a tween
 * loop, while arms, head, neck and body go out and back as part lists. Rest positions are read
 * before the first cycle and kept, so the motions do not drift.
 */
#include "rig/actions/idles.hpp"

#include "foundation/maths/lists.hpp"
#include "foundation/tweens/loops.hpp"
#include "rig/view/char_view.hpp"
#include "rig/view/posing.hpp"

namespace jumblix::idles {
namespace {

// The wait before the first cycle of a shake; later cycles follow almost at once.
constexpr Millis strainDelay = 1600ms;
constexpr Millis noPause = 1ms;
constexpr Millis slowMove = 1500ms;

Random& randomOf(const CharView& view) {
  return view.platform().random;
}

Millis millis(Random& random, int low, int high) {
  return Millis{random.between(low, high)};
}

double eitherWay(Random& random, double magnitude) {
  return random.oneIn(2) ? magnitude : -magnitude;
}

// A loop goes to rot first and to rot2 second, so an even number of moves ends at rot2, which is
// the rest angle unless the caller sets it. An odd number would leave the part turned away when
// the next cycle begins.
int evenTimes(Random& random) {
  return randChoose(random, {2, 4, 6});
}

// The first part of the list stands for all of them.
double rotationOf(const CharView& view, PartList list) {
  return view.parts.list(list).front()->rotation;
}

// Any completion set on `out` is replaced, so what should follow the whole motion belongs on
// `back`.
void outAndBack(CharView& view, PartList list, ListRotation out, ListRotation back) {
  out.onComplete = {view, [&view, list, back = std::move(back)] { rotateList(view, list, back); }};
  rotateList(view, list, std::move(out));
}

/// The values of one cycle, as in SwayParams.
struct Swing {
  double rot;
  double rot2 = 0;
  Millis dur;
  Millis del = 0ms;
  int times = 2;
};

using DrawSwing = Swing (*)(Random& random, bool first);
using PlaySwing = std::function<void(double rest, const Swing& by, const Callback<>& then)>;

// The caller's values win one by one, and the rest stay as drawn. rot2 comes from the params
// alone.
Swing overridden(const Swing& own, const SwayParams& params) {
  return {.rot = params.rot.value_or(own.rot),
          .rot2 = params.rot2,
          .dur = params.dur.value_or(own.dur),
          .del = params.del.value_or(own.del),
          .times = params.times.value_or(own.times)};
}

// The shared loop behind the swings. `draw` runs anew for every cycle, but a value fixed in the
// params stays the same in all of them, so a caller who wants it to vary must use skipRecall and
// repeat the motion from outside.
void keepUp(CharView& view, double rest, DrawSwing draw, const SwayParams& params,
            const PlaySwing& play) {
  repeat(view, [&view, rest, draw, params, play](bool first, const Callback<>& next) {
    const auto endCycle = [params, next] {
      // The next cycle starts before onComplete is told, so a motion that onComplete starts on the
      // same part comes last and replaces it.
      if (!params.skipRecall) next();
      params.onComplete();
    };
    play(rest, overridden(draw(randomOf(view), first), params), {view, endCycle});
  });
}

void keepSwinging(CharView& view, Node& part, DrawSwing draw, const SwayParams& params = {}) {
  // A caller who restarts a part in mid-swing has to pass initRot, or the tilted angle found here
  // would become the new rest.
  keepUp(view, params.initRot.value_or(part.rotation), draw, params,
         [&part](double rest, const Swing& by, const Callback<>& then) {
           rotateLoop(part, {.value1 = rest + by.rot,
                             .value2 = rest + by.rot2,
                             .startValue = LoopEnd::value1,
                             .times = by.times,
                             .dur = by.dur,
                             .del = by.del,
                             .func = then});
         });
}

/// An arm is a list of groups, and keeps within the view's limits.
void keepArmSwinging(CharView& view, Limb limb, DrawSwing draw, const SwayParams& params) {
  const PartList list = armList(limb);
  keepUp(view, params.initRot.value_or(rotationOf(view, list)), draw, params,
         [&view, list](double rest, const Swing& by, const Callback<>& then) {
           // The delay holds before the way out and again before the way back. rot2 and times have
           // no effect on arms, whose cycle is one move each way.
           outAndBack(view, list, {rest + by.rot, by.dur, by.del}, {rest, by.dur, by.del, then});
         });
}

/// Mostly a slight turn, and two times in five one of up to `most` degrees.
int mostlySlight(Random& random, int most) {
  // With `most` at 4, two draws in five give 2 to 4 degrees and the other three give 0 to 2, so a
  // cycle may also stand still.
  return random.upTo(5) <= 2 ? random.between(2, most) : random.between(0, 2);
}

Swing armSwaying(Random& /*random*/, bool /*first*/) {
  return {.rot = 1.5, .dur = slowMove};
}

Swing armShaking(Random& random, bool first) {
  return {.rot = randChoose(random, {-0.35, -0.2, 0.2, 0.35}),
          .dur = millis(random, 40, 60),
          .del = first ? strainDelay : noPause};
}

Swing legSwaying(Random& random, bool /*first*/) {
  return {.rot = eitherWay(random, mostlySlight(random, 4)),
          .dur = slowMove,
          .del = millis(random, 1, 2000),
          .times = evenTimes(random)};
}

Swing legShaking(Random& random, bool first) {
  return {.rot = randChoose(random, {-0.5, -0.3, 0.5, 0.3}),
          .dur = millis(random, 50, 70),
          .del = first ? strainDelay : noPause,
          .times = evenTimes(random)};
}

Swing tapping(Random& random, bool /*first*/) {
  return {.rot = eitherWay(random, random.between(0, 3)),
          .dur = millis(random, 200, 1000),
          .del = millis(random, 1, 2000),
          .times = evenTimes(random)};
}

Swing trembling(Random& random, bool first) {
  // From 0.01 to 0.3 degrees, and to one side only.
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

// A given range replaces the usual mix of slight and larger nods. When only forwards is allowed,
// the size keeps its sign.
double nodAngle(Random& random, std::optional<NodParams::Range> range, bool forwards) {
  const double size = range ? random.between(range->low, range->high) : mostlySlight(random, 7);
  return forwards ? size : eitherWay(random, size);
}

Millis nodTime(Random& random, double angle) {
  // Wider nods take longer: 7 degrees gives 1000ms, varied to between 800 and 1200ms. The
  // multiplication has to come first, because 8 / 10 in whole numbers would be 0.
  return twoDistMatch(std::abs(angle), 0, 7, 200ms, 1000ms) * random.between(8, 12) / 10;
}

}  // namespace

// `next` holds its own copy of the cycle, so the caller's may go away. A cycle that never calls
// `next` ends the motion, and one that called it at once, without a tween in between, would
// recurse without end.
void repeat(CharView& view, const Cycle& cycle, bool first) {
  cycle(first, {view, [&view, cycle] { repeat(view, cycle, false); }});
}

void arm(CharView& view, Limb limb, const SwayParams& params) {
  keepArmSwinging(view, limb, armSwaying, params);
}

// The signs differ because the arms mirror each other.
void arms(CharView& view, double rot) {
  arm(view, Limb::right, {.rot = rot});
  arm(view, Limb::left, {.rot = -rot});
}

void leg(CharView& view, Limb limb, const SwayParams& params) {
  keepSwinging(view, *view.parts.legs[limb].whole, legSwaying, params);
}

void foot(CharView& view, Limb limb, const SwayParams& params) {
  keepSwinging(view, *view.parts.legs[limb].footGr, tapping, params);
}

void armShake(CharView& view, Limb limb, const SwayParams& params) {
  keepArmSwinging(view, limb, armShaking, params);
}

void legShake(CharView& view, Limb limb, const SwayParams& params) {
  keepSwinging(view, *view.parts.legs[limb].whole, legShaking, params);
}

void bodyGrOutShakeVertical(CharView& view) {
  static constexpr Millis stroke = 50ms;
  // Moves from one below the rest height to one above it and straight on to the next cycle,
  // without a stop at the rest height itself.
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

void headNeckGr(CharView& view, const NodParams& params) {
  // Both rest angles are taken up front, since each cycle turns only one of the two lists and has
  // to bring it back to its own angle.
  const double headRest = params.initRot.value_or(rotationOf(view, PartList::headGr));
  const double neckRest = params.initRot.value_or(rotationOf(view, PartList::headNeckGr));
  repeat(view, [&view, params, headRest, neckRest](bool /*first*/, const Callback<>& next) {
    Random& random = randomOf(view);
    const bool head = random.oneIn(2);
    const double rest = head ? headRest : neckRest;
    const double by = nodAngle(random, head ? params.head : params.neck, params.skipReverse);
    const ListRotation out{rest + by, nodTime(random, by)};
    // The way back draws its own time and waits up to three seconds first, so the head lingers
    // where it has turned.
    outAndBack(view, head ? PartList::headGr : PartList::headNeckGr, out,
               {rest, nodTime(random, by), millis(random, 1, 3000), next});
  });
}

void bodyGrOut(CharView& view, std::optional<double> rot, Millis dur) {
  const double rest = rotationOf(view, PartList::bodyGrOut);
  repeat(view, [&view, rot, dur, rest](bool /*first*/, const Callback<>& next) {
    Random& random = randomOf(view);
    // Without a given angle, 0.1 to 1 degree.
    const double by = eitherWay(random, rot ? *rot : random.between(10, 100) * 0.01);
    outAndBack(view, PartList::bodyGrOut, {rest + by, dur},
               {rest, dur, millis(random, 1, 3000), next});
  });
}

void tremble(CharView& view) {
  keepSwinging(view, *view.parts.inside, trembling);
}

void sway(CharView& view) {
  keepSwinging(view, *view.parts.inside, swaying);
}

void bob(CharView& view) {
  repeat(view, [&view, rest = view.parts.inside->y](bool /*first*/, const Callback<>& next) {
    Random& random = randomOf(view);
    // Four, six or eight moves, so that the figure ends at its rest height. Half of the cycles
    // follow without a pause, the others after two to three seconds.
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
