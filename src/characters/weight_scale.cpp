/*
 * Builds the scale from three sprites and keeps its pointer in line with the record's weight. The
 * outer group slides in and out while the inner body shakes, so the two vertical movements can run
 * together without overwriting each other's y. The size class last seen is remembered, and a
 * change of it sets off the shake.
 */
#include "characters/weight_scale.hpp"

#include "foundation/display/placement.hpp"
#include "foundation/folders.hpp"
#include "foundation/screen_dims.hpp"
#include "foundation/services.hpp"
#include "foundation/sprites/sheet_info.hpp"
#include "foundation/tweens/loops.hpp"
#include "foundation/tweens/tweens.hpp"

namespace jumblix {
namespace {

constexpr double pointerSweep = 150;
constexpr double hiddenDepth = 180;
constexpr Millis shakeDelay = 800ms;

/// On a very wide screen it keeps clear of the rounded corner.
double xFor(const ScreenDims& screen) {
  // A left edge at -500 gives -400, while one at exactly -480 still takes the small margin and
  // gives -440.
  return screen.leftEdge + (screen.leftEdge < -480 ? 100 : 40);
}

}  // namespace

WeightScale::WeightScale(const Services& services, Group& parent, const WeightScaleParams& params)
    : record_(params.record),
      scene_(params.scene),
      restY_(services.screen.botEdge + 1),
      group_(parent.addGroup("weightScale")),
      body_(group_->addGroup()),
      sounds_(services, soundsCommonDir,
              {{"wobble", "wobble_2.mp3"}, {"whistle_scale", "whistle_scale.mp3"}}) {
  group_->setPosition({xFor(services.screen), restY_});

  Sprite& top = params.sheet.createSingleObj(*body_, "scale_top");
  Sprite& pointer = params.sheet.createSingleObj(*body_, "scale_pointer");
  Sprite& base = params.sheet.createSingleObj(*body_, "scale_bot");
  base.setAnchor(0, 1);
  top.setAnchor(0, 1);
  top.y = -hs(base) + 15;
  pointer.fill = black;
  // Anchored at the middle of its foot, the pointer swings about that point when it is rotated.
  pointer.setAnchor(0.5, 1);
  pointer.setPosition({ws(base) / 2, -hs(base) / 2 - 18});
  pointer_ = pointer;
}

void WeightScale::update(bool skipAnimation) {
  const SizeClass size = record_.size();
  // The exchange comes first so that a skipped call also stores the size. At the first call area_
  // is empty and counts as a change.
  if (std::exchange(area_, size) != size && !skipAnimation) wobble();
  // Weight 0 gives -75 degrees, half of maxWeight 0 and maxWeight 75.
  rotateObj(*pointer_, {.rot = pointerSweep * (record_.weight / maxWeight - 0.5),
                        .dur = 700ms,
                        .ease = Ease::outElastic});
}

void WeightScale::wobble() {
  sounds_.playSound("wobble");
  if (scene_ == RoomID::kitchen) sounds_.playSound("whistle_scale", {.delay = shakeDelay});

  Group& body = *body_;
  moveYLoop(body, {.value1 = 13,
                   .value2 = 0,
                   .startValue = LoopEnd::value1,
                   .times = 20,
                   .decr = 1,
                   .startDecrRatio = 0.1,
                   .dur = 20ms,
                   .del = shakeDelay,
                   .func = {body, [&body] { body.y = 0; }}});
}

void WeightScale::hide() {
  // Both targets are counted from restY_, so repeated calls do not add up.
  moveXY(*group_, {.y = restY_ + hiddenDepth, .dur = 220ms, .ease = Ease::inQuad});
}

void WeightScale::show() {
  moveXY(*group_, {.y = restY_, .dur = 300ms, .del = 200ms, .ease = Ease::outQuad});
}

}  // namespace jumblix
