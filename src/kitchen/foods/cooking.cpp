/*
 * Browns a food and runs its steam. Starting to cook sets a frame handler on the food's node,
 * which keeps the steam on the food, adds one step of browning per frame and, once the heat has
 * gone and the steaming time is over, stops the steam and clears itself. The emitter is a separate
 * node beside the food, so a food that leaves the scene must give it up through releaseSteam.
 */
#include "kitchen/foods/cooking.hpp"

#include "foundation/maths/numbers.hpp"
#include "foundation/tweens/tweens.hpp"
#include "kitchen/foods/food.hpp"
#include "platform/display/group.hpp"
#include "platform/particles/emitter.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/timers.hpp"

namespace jumblix::kitchen {
namespace {

constexpr Millis steamFadeTime = 200ms;
/// A stopped emitter stays until its last puff has gone.
constexpr Millis steamAfterlife = 4000ms;

constexpr Millis heirTick = 30ms;
constexpr int heirSteamTicks = 50;
// At 30 ms a tick this makes 4020 ms, just over steamAfterlife.
constexpr int afterlifeTicks = 134;

Millis nowOf(const Food& food) {
  return food.node().platform().clock.now();
}

/// The longer it has cooked, the longer it steams.
Millis steamingTime(Millis cookedFor) {
  return twoDistMatch(cookedFor.count(), 1500, 3000, 3000ms, 6000ms);
}

void placeOn(Emitter& steam, const Food& food) {
  if (!food.exists()) return;
  steam.setPosition(food.node().position());
  food.node().parent()->insert(steam);
}

void endSteam(Food& food) {
  food.node().enterFrame.clear();
  const Handle<Emitter> steam = food.cooking.steam;
  steam->stop();
  // The removal is kept as a task so that cooking again within the four seconds can cancel it and
  // restart the same emitter.
  food.cooking.steamRemoval.replaceWith(
      steam->platform().timers.after(steamAfterlife, *steam, [steam] { steam->remove(); }));
}

void cookOneFrame(Food& food) {
  const CookingState& cooking = food.cooking;
  placeOn(*cooking.steam, food);
  if (cooking.isCooking && food.cookFrames < totalCookFrames) {
    ++food.cookFrames;
    food.node().effect = food.tint();
  } else if (!cooking.isCooking && nowOf(food) > cooking.stopSteamTime) {
    endSteam(food);
  }
}

void passSteamOn(Emitter& steam, const FoodPtr& heir) {
  // Steam that still plays gets 50 ticks more, 184 in all or 5520 ms: it follows the heir, stops
  // at tick 51 and is removed at the last.
  const int ticks = afterlifeTicks + (steam.isPlaying() ? heirSteamTicks : 0);
  steam.platform().timers.repeat(heirTick, ticks, steam, [&steam, heir, ticks](int tick) {
    placeOn(steam, *heir);
    if (tick > heirSteamTicks) steam.stop();
    if (tick == ticks) steam.remove();
  });
}

}  // namespace

void onStartCook(Food& food, OwnSteam ownSteam) {
  if (!food.exists()) return;

  CookingState& cooking = food.cooking;
  cooking.isCooking = true;
  cooking.startCookTime = nowOf(food);
  cooking.stopCookTime.reset();
  cooking.steamRemoval.cancel();
  if (cooking.steam) {
    cooking.steam->start();
  } else {
    cooking.steam = food.node().parent()->add<Emitter>("kitchen/em_small_steam.json");
    cooking.steam->leaveParticlesInWorld();
    placeOn(*cooking.steam, food);
  }
  // Hidden steam runs at alpha 0 rather than not at all, so onStopCook has only to fade it in.
  gradualAlpha(*cooking.steam,
               {.alpha = ownSteam == OwnSteam::shown ? 1 : 0, .dur = steamFadeTime});
  food.node().enterFrame.set(food.node(), [&food] { cookOneFrame(food); });
}

void onStopCook(Food& food) {
  CookingState& cooking = food.cooking;
  // A second stop would otherwise count the cooking time anew and prolong the steam.
  if (!cooking.isCooking) return;

  const Millis now = nowOf(food);
  cooking.isCooking = false;
  cooking.stopCookTime = now;
  cooking.stopSteamTime = now + steamingTime(now - cooking.startCookTime);
  if (cooking.steam) gradualAlpha(*cooking.steam, {.alpha = 1, .dur = steamFadeTime});
}

void releaseSteam(Food& food, Food* heir) {
  // A removal still pending would take the steam from the heir too early. Call this just before
  // the food's node goes, since the frame handler still reads the handle emptied here.
  food.cooking.steamRemoval.cancel();
  Emitter* steam = std::exchange(food.cooking.steam, {}).get();
  if (!steam) return;
  if (heir) return passSteamOn(*steam, heir->ptr());

  steam->stop();
  gradualAlpha(*steam,
               {.alpha = 0, .dur = steamFadeTime, .func = {*steam, [steam] { steam->remove(); }}});
}

}  // namespace jumblix::kitchen
