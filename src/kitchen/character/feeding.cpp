/*
 * Carries a food from the mouth to the reaction that follows the chewing. A food let go at the
 * mouth and one caught in flight both go through consumeFood, which frees the food from touch,
 * timer and physics and shrinks it into the mouth. The end of that tween calls swallow, which
 * books the weight, removes the food and starts the chewing, and the end of the chewing plays the
 * planned reaction. Drinks skip the eating steps but share the same intake, scale and reactions.
 */
#include "kitchen/character/feeding.hpp"

#include "characters/weight_scale.hpp"
#include "foundation/display/order.hpp"
#include "foundation/tweens/tweens.hpp"
#include "kitchen/character/crumbs.hpp"
#include "kitchen/character/reactions.hpp"
#include "kitchen/character/talk_balloon.hpp"
#include "kitchen/food_data.hpp"
#include "kitchen/foods/food_handling.hpp"
#include "platform/core/random.hpp"
#include "platform/time/timers.hpp"
#include "rig/actions/kitchen_actions.hpp"
#include "rig/view/char_view.hpp"
#include "rig/view/posing.hpp"

namespace jumblix::kitchen {
namespace {

constexpr Millis swallowTime = 150ms;
constexpr Millis catchInterval = 15ms;
// 30 tries at 15 ms apart give a thrown food about 450 ms in which it can be caught.
constexpr int catchTries = 30;
constexpr double catchHeadTurn = 6;

}  // namespace

bool Feeding::offer(Food& food) {
  const Reaction reaction = checkFoodAccepted(food, Occasion::tasted);
  // A refused food is left as it was, since nothing has been detached or cancelled yet.
  if (reaction == Reaction::refuse) {
    k_refuse(charObj());
    parts_.balloon.showHintFor(*food.kind);
    return false;
  }
  consumeFood(food, reaction, false);
  return true;
}

void Feeding::watchThrown(Food& food) {
  const Reaction reaction = checkFoodAccepted(food, Occasion::tasted);
  if (food.toBeRemoved || reaction == Reaction::refuse) return;

  // The reaction is settled once, here, and holds for all tries. A catch ends the polling, because
  // consumeFood cancels this same timer.
  food.myTimer.replaceWith(room_.services.timers.repeat(
      catchInterval, catchTries, life_, [this, thrown = food.ptr(), reaction](int) {
        if (parts_.character.checkIfFoodNearMouth(*thrown)) catchFood(*thrown, reaction);
      }));
}

void Feeding::catchFood(Food& food, Reaction reaction) {
  // Must be read before consumeFood, which moves the node into the character's group and so
  // changes what its x is measured from.
  const bool fromLeft = food.node().x < parts_.character.group().x;
  consumeFood(food, reaction, true);
  parts_.character.openMouth();
  // Keeps the running clip from turning the head against the tweens below. The head is level again
  // after 100 + 140 = 240 ms, but swallow starts the chewing at 150 ms, so that clip is given
  // skipHeadRot as well and turnBack clears the flag on whichever clip is current by then.
  skipClipsHeadRotation(true);

  const auto turnBack = [this] {
    rotateList(charObj(), PartList::headGr,
               {.rot = 0,
                .dur = 140ms,
                .onComplete = {life_, [this] { skipClipsHeadRotation(false); }},
                .ease = Ease::outQuad});
  };
  rotateList(charObj(), PartList::headGr,
             {.rot = fromLeft ? -catchHeadTurn : catchHeadTurn,
              .dur = 100ms,
              .onComplete = {life_, turnBack},
              .ease = Ease::outQuad});
}

void Feeding::skipClipsHeadRotation(bool skip) {
  if (CurAnim* clip = charObj().curAnim()) clip->skipHeadRot = skip;
}

void Feeding::consumeFood(Food& food, Reaction reaction, bool skipHeadRot) {
  parts_.balloon.hide();
  food.touchEnabled = false;
  food.myTimer.cancel();
  food.letGo();
  removeFoodFromPhysicsEngine(food);

  Node& node = food.node();
  node.touch.clear();
  // A tween left over from before would pull the food away from the mouth.
  cancelAllTrans(node);
  reorderGroup(node, parts_.character.group());

  const Point mouth = parts_.character.mouth();
  // Fully faded at 100 + 40 = 140 ms, just before the move and the shrinking end at 150 ms.
  gradualAlpha(node, {.alpha = 0, .dur = 40ms, .del = 100ms});
  moveXY(node, {.x = mouth.x, .y = mouth.y, .dur = swallowTime, .ease = Ease::outQuad});
  // The food is captured by reference, so it has to stay alive until this tween has ended.
  scaleObj(node, {.sc = 0.1, .dur = swallowTime, .func = {life_, [=, this, &food] {
                                                            swallow(food, reaction, skipHeadRot);
                                                          }}});
}

void Feeding::swallow(Food& food, Reaction reaction, bool skipHeadRot) {
  noteGain(parts_.foodData.foodConsumed(food.id(), food.slicedSize).gain);
  room_.foods.removeFood(food);

  const ReactionPlan plan =
      planForFood(food, false, reaction, Occasion::tasted, room_.services.random);
  // Keeps only the kind for the hint, because the food has been removed by the time the chewing
  // ends.
  const auto react = [this, plan, kind = food.kind] {
    parts_.reactions.play(plan);
    if (plan.showBalloon) parts_.balloon.showHintFor(*kind);
  };
  parts_.crumbs.chew(plan.crumbColor);
  k_chew(charObj(), {.type = plan.shortChew ? ChewType::shortChew : ChewType::longChew,
                     .skipHeadRot = skipHeadRot,
                     .onComplete = {life_, react}});
}

// Food and drink both pass through here, so the scale and needsWorkout follow the same total.
void Feeding::noteGain(double gain) {
  intake_.add(gain);
  parts_.scale.update();
}

CharView& Feeding::charObj() const {
  return parts_.character.view();
}

const Node& Feeding::glassValidArea() const {
  return parts_.character.glassValidArea();
}

bool Feeding::charCanDrink() const {
  return parts_.character.isAtCounter() && parts_.character.face().canDrink();
}

bool Feeding::canDoRandomExpr() const {
  return parts_.character.canDoRandomExpr();
}

bool Feeding::willReactOnFillGlass() {
  return !room_.services.random.oneIn(3);
}

void Feeding::onStartDrink() {
  parts_.balloon.hide();
}

void Feeding::reactToDrink(const DrinkReactionParams& params) {
  const Occasion occasion = params.onLook ? Occasion::onLook : Occasion::tasted;
  parts_.reactions.play(planForDrink(params.reactionNum, occasion, room_.services.random),
                        params.onComplete);
}

void Feeding::affectWeightOnConsume(double weightConsumed) {
  noteGain(parts_.foodData.foodConsumed(weightConsumed).gain);
}

}  // namespace jumblix::kitchen
