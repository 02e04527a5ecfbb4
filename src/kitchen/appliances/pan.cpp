#include "kitchen/appliances/pan.hpp"

#include "kitchen/appliances/common/pictures.hpp"
#include "kitchen/kitchen_art.hpp"

namespace jumblix::kitchen {
namespace {

constexpr Millis fryingFadeTime = 200ms;

/// The cooking zone is wider than the pan: a food at its edge would land on the rim and topple off.
constexpr Rect withinRim{-650, -825, 70, 30};

// A food within these bounds is near enough to leave the zoom with those in the pan.
constexpr double nearLeft = -1100;
constexpr double nearRight = 900;
constexpr double nearBottom = 300;

}  // namespace

Pan::Pan(const ApplianceParams& params)
    : Cookware(params, {.soundsDir = "pan",
                        .sounds = {{"frying", "frying.wav"}, {"over_pan", "pan_dance.mp3"}},
                        .vessel = "pan-transparent",
                        .cookingZone = Rect::around({-290, -380}, {1080, 890}),
                        .dropArea = withinRim,
                        .dial = params.dials.panDial}),
      foodHits_(services_, sounds_, soundsDir_, "food_hit", 3),
      hover_({.dancers = {{.node = group(), .lift = 20, .tilt = 13}},
              .fallTime = 500ms,
              .pause = 90ms,
              .onCycle = {life_, [this] { sounds_.playSound("over_pan"); }}}) {
  Node& cover = addPicture(group(), art_.applianceSheet, "pan-full", {-294, 5}, 3);
  group().insert(2, cover);
  addCover(cover);
  addKnocks(vessel(), foodHits_);
}

void Pan::heatUp() {
  hover_.stop();
  addHeatEmitter("kitchen/em_oil.json", {-290, 55}, 1);
  addHeatEmitter("kitchen/em_heat.json", {-330, 118}, 1);
  sounds_.playSound("frying", {.loops = -1, .fadeIn = fryingFadeTime});
}

void Pan::coolDown() {
  sounds_.stopSound("frying", {.fadeOut = fryingFadeTime});
}

bool Pan::keepsStray(const Food& food) const {
  const Point at = food.node().position();
  return at.x > nearLeft && at.x < nearRight && at.y < nearBottom;
}

}  // namespace jumblix::kitchen
