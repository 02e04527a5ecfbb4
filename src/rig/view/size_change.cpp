/*
 * Rebuilds a character's skin and clothes when its size class has changed, and can mark the change
 * with a particle burst and a wobble in width. The rebuild compares the size the skin was built at
 * with the recorded one, so the skin must have been built once before. The wobble sets the
 * affected groups to a starting width and then works through a table of steps, each started by the
 * end of the previous one, until the width is back at 1.
 */
#include "rig/view/size_change.hpp"

#include <array>
#include <span>

#include "characters/char_record.hpp"
#include "characters/dressing_data.hpp"
#include "foundation/display/placement.hpp"
#include "foundation/folders.hpp"
#include "foundation/maths/lists.hpp"
#include "foundation/tweens/loops.hpp"
#include "platform/particles/emitter.hpp"
#include "platform/time/timers.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

constexpr Millis burstTime = 2200ms;
constexpr double kitchenBurstHeight = 1700;  // The counter hides all below the chest.

/// Two tweens of the width, each of that length.
struct WobbleStep {
  double first;
  double second;
  Millis dur;
};

// The swings shrink from step to step and end at 1. With two tweens per step the limbs take 2 *
// (80 + 80 + 48) = 416 ms, the trunk 576 ms and the head 352 ms.
constexpr auto limbSteps =
    std::to_array<WobbleStep>({{0.8, 1.1, 80ms}, {0.9, 1.05, 80ms}, {0.95, 1, 48ms}});
constexpr auto trunkSteps =
    std::to_array<WobbleStep>({{0.94, 1.08, 120ms}, {0.97, 1.04, 96ms}, {0.98, 1, 72ms}});
constexpr auto headSteps =
    std::to_array<WobbleStep>({{0.94, 1.08, 80ms}, {0.98, 1.02, 56ms}, {0.99, 1, 40ms}});

void setWidthScale(const GroupList& groups, double scale) {
  for (const Handle<Group>& group : groups) group->xScale = scale;
}

void runWobble(const GroupList& groups, std::span<const WobbleStep> steps) {
  if (steps.empty()) return setWidthScale(groups, 1);

  // The span is used after this call has returned, which works because it points into the
  // constexpr tables above; a temporary array would be gone by then.
  const auto next = [groups, steps] { runWobble(groups, steps.subspan(1)); };
  for (const Handle<Group>& group : groups) {
    scaleLoop(*group, {.value1 = steps.front().first,
                       .value2 = steps.front().second,
                       .startValue = LoopEnd::value1,
                       .times = 2,
                       .scaleAxis = Axis::x,
                       .dur = steps.front().dur,
                       .slot = Slot::wobble,
                       .func = group == groups.front() ? Callback<>(*group, next) : Callback<>()});
  }
}

void wobble(const CharView& view, std::vector<WobbleFamily> skip, double startScale) {
  using enum WobbleFamily;
  // A skip list given by the caller replaces this kitchen default and is not added to it.
  if (skip.empty() && view.room() == RoomID::kitchen) skip = {legs, pelvis};
  const auto start = [&](WobbleFamily family, const GroupList& groups,
                         std::span<const WobbleStep> steps) {
    if (existsInTable(skip, family)) return;
    setWidthScale(groups, startScale);
    runWobble(groups, steps);
  };

  const Skeleton& parts = view.parts;
  start(arms, parts.list(PartList::armLeft), limbSteps);
  start(arms, parts.list(PartList::armRight), limbSteps);
  start(legs, {parts.legs.right.whole, parts.legs.left.whole}, limbSteps);
  start(torso, parts.list(PartList::torsoGr), trunkSteps);
  start(pelvis, {parts.pelvisGr}, trunkSteps);
  start(headNeck, parts.list(PartList::headNeckGr), headSteps);
}

void burst(const CharView& view, double rotation) {
  // The emitter becomes a child of the view's parent, not of the view, so both branches must work
  // out its position in the parent's coordinates.
  Group& parent = *view.parent();
  auto& emitter = parent.add<Emitter>(cImgDir + "em_squares.json");
  if (view.room() == RoomID::kitchen) {
    // The height follows the view's scale: at a yScale of 0.5, 1700 * 0.5 = 850 is subtracted from
    // y. The rotation is not used here.
    emitter.setPosition(view.position() + view.parts.inside->position() -
                        Point{0, kitchenBurstHeight * view.yScale});
  } else {
    emitter.setPosition(XYLocalToGroup(*view.parts.pelvisGr, parent));
    emitter.rotation = rotation;
  }
  view.platform().timers.after(burstTime, emitter, [&emitter] { emitter.remove(); });
}

}  // namespace

bool rebuildAtSize(CharView& view) {
  if (view.skin.size() == view.record().size()) return false;
  view.skin.createAllSkin();
  view.clothes.dress();
  return true;
}

bool checkSize(CharView& view, const WeightWobbleParams& params) {
  // Must be read before the rebuild, which overwrites it.
  const SizeClass before = view.skin.size();
  if (!rebuildAtSize(view)) return false;

  view.rig.dressingData.unloadSkinSpritesheets(view.skin.size(), view.side);
  burst(view, params.particleRot);
  // A character that grew starts at 0.9 of its new width and one that shrank at 1.1, so the wobble
  // sets out from the side of the old size.
  wobble(view, params.skip, before < view.skin.size() ? 0.9 : 1.1);
  return true;
}

}  // namespace jumblix
