/*
 * Ties a food to its picture, colours it by how far it has cooked and lets one finger drag it. The
 * picture holds the food through an attachment, which is also how a node is traced back to its
 * food. A drag has two parts, the touch focus and a physics joint to the finger: followTouch takes
 * both when a touch begins, moves the joint's target and gives both up on release.
 */
#include "kitchen/foods/food.hpp"

#include <algorithm>

#include "foundation/touch/drag.hpp"
#include "foundation/touch/grabbing.hpp"
#include "kitchen/physics/knocks.hpp"
#include "platform/display/group.hpp"
#include "platform/physics/physics.hpp"

namespace jumblix::kitchen {
namespace {

constexpr double cookedBrightness = 0.75;

// clang-format off
constexpr ColorPolynomial browned{{0, 0, 0.4, 0.4,
                                   0, 0, 0.4, 0.4,
                                   0, 0, 0.3, 0.5,
                                   0, 0, 1,   0}};
constexpr ColorPolynomial lightlyBrowned{{0, 0, 0.9, 0.4,
                                          0, 0, 0.9, 0.4,
                                          0, 0, 0.8, 0.5,
                                          0, 0, 1,   0}};
// clang-format on

/// How a picture owns its food.
struct FoodLink : Attachment {
  explicit FoodLink(FoodPtr owned) : food(std::move(owned)) {}
  FoodPtr food;
};

double cookedShare(int cookFrames) {
  // Stays at 1 beyond the last frame. The cast avoids integer division, which would turn 30 of 60
  // into 0 instead of 0.5.
  return std::min(cookFrames, totalCookFrames) / static_cast<double>(totalCookFrames);
}

}  // namespace

Color FoodTraits::cookedColor() const {
  // Half cooked, at 30 frames, this mixes in 0.25 * 0.5 = 0.125 of black; fully cooked, a quarter.
  return mix(kind->color, black, (1 - cookedBrightness) * cookedShare(cookFrames));
}

ColorPolynomial FoodTraits::tint() const {
  const ColorPolynomial& cooked = kind->cookedColorVar == 2 ? lightlyBrowned : browned;
  ColorPolynomial now;
  for (std::size_t i = 0; i < now.coefficients.size(); ++i) {
    double& coefficient = now.coefficients[i];
    // Starts from the default filter, which the raw share of 0 leaves as it is, and reaches the
    // cooked one at share 1.
    coefficient = std::lerp(coefficient, cooked.coefficients[i], cookedShare(cookFrames));
  }
  return now;
}

Food& Food::make(Graphic& picture, const FoodTraits& traits) {
  // The constructor is private, out of reach of make_shared, hence the plain new. A shared pointer
  // must own the food before ptr can work.
  Food& food = *picture.attach<FoodLink>(FoodPtr(new Food(picture, traits))).food;
  // The raw filter changes nothing, and without one a whole fridge is drawn in a single batch.
  if (!food.isRaw()) picture.effect = food.tint();
  return food;
}

Food* Food::of(const Node& node) {
  const auto* link = node.attached<FoodLink>();
  return link ? link->food.get() : nullptr;
}

Point Food::velocity() const {
  return body() ? body()->linearVelocity() : Point{};
}

bool Food::isFocus() const {
  return jumblix::isFocus(node());
}

bool Food::isHeldBy(FingerID finger) const {
  return isFocus() && draggable(node()).finger == finger;
}

void Food::hold(FingerID finger) {
  if (exists()) holdWith(node(), finger);
}

void Food::tie(Point finger) {
  if (!exists()) return;
  untie();
  // The joint's target is in the coordinates of the food's parent, so the finger's content
  // position is converted here and in pullTo.
  draggable(node()).tempJoint =
      node().platform().physics.addTouchJoint(node(), node().parent()->contentToLocal(finger));
}

bool Food::pullTo(Point finger) {
  if (!exists() || !draggable(node()).tempJoint) return false;
  draggable(node()).tempJoint.setTarget(node().parent()->contentToLocal(finger));
  return true;
}

void Food::untie() {
  if (auto* drag = node().attached<Draggable>()) drag->tempJoint.remove();
}

void Food::letGo() {
  untie();
  forceStopTouch(node(), {.keepVelocity = true});
  clearSoundMarks(node());
}

void Food::followTouch(const TouchEvent& event) {
  ageSoundMarks(node());
  if (event.phase == TouchPhase::began) {
    hold(event.id);
    tie(event.position);
  } else if (isHeldBy(event.id) && event.released()) {
    letGo();
  } else if (isHeldBy(event.id)) {
    pullTo(event.position);
  }
}

bool containsFood(const FoodList& list, const Food& food) {
  return std::ranges::find(list, &food, &FoodPtr::get) != list.end();
}

}  // namespace jumblix::kitchen
