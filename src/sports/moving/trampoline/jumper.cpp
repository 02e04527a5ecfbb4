/*
 * Carries the character on a physics body and poses it by its height. A jump replaces the velocity
 * with one upward impulse and draws a random figure, and pose() then opens the limbs towards that
 * figure as the character rises and closes them as it falls. Since y grows downwards, height()
 * turns the sign round while velocity() keeps it.
 */
#include "sports/moving/trampoline/jumper.hpp"

#include "foundation/maths/lists.hpp"
#include "foundation/maths/numbers.hpp"
#include "foundation/physics/bodies.hpp"
#include "foundation/tweens/tweens.hpp"
#include "rig/actions/expressions.hpp"
#include "rig/view/char_view.hpp"
#include "rig/view/posing.hpp"

namespace jumblix::sports {
namespace {

constexpr double tapLineAboveRest = 40;
constexpr double strongest = 7.3;
constexpr double weakest = 2.5;
constexpr double fastFall = 1500;
constexpr double stillBelow = 10;

std::optional<Expr> effortFor(Random& random, double intensity) {
  using enum Expr;
  // An entry that is listed twice is twice as likely.
  if (intensity > 0.8) return randChoose(random, {jump, jump, excited, breatheOut});
  if (intensity > 0.5)
    return randChoose(random, {jump, excited, breatheOut, breatheOut, breatheOut});
  if (intensity > 0.15 && random.oneIn(3)) return breatheOut;
  return std::nullopt;
}

}  // namespace

double impulseFor(double height, double speed) {
  // On the line at a speed of 1500 the impulse is 7.3 * 1, and at rest there 7.3 * 0.4 = 2.92. At
  // the upper edge of the window a fast fall gives only 2.5.
  return twoDistMatch(height, 0, tapWindow, strongest, weakest) *
         twoDistMatch(speed, 0, fastFall, 0.4, 1);
}

Jumper::Jumper(CharView& view, double restY) : view_(view), rest_{halfW, restY} {
  view.setPosition(rest_);
  // The box reaches 100 to each side and 600 up from the feet. It does not bounce, so height comes
  // from the impulses, and its rotation is fixed because pose() turns the character.
  addPhBody(view, {.shape = PolygonShape{{{-100, 0}, {100, 0}, {100, -600}, {-100, -600}}},
                   .density = 1,
                   .friction = 1,
                   .bounce = 0,
                   .linDamp = 1,
                   .fixRot = true});
}

double Jumper::height() const {
  // A character standing at its resting place is at -40, so heights below 0 are normal.
  return rest_.y - tapLineAboveRest - view_.y;
}

double Jumper::velocity() const {
  return view_.body()->linearVelocity().y;
}

void Jumper::putAtRest() {
  // A glide begun by settle() may still be running and would drag him on. jump() cancels it for
  // the same reason.
  cancelTrans(view_, Slot::moveY);
  view_.body()->setLinearVelocity({});
  view_.setPosition(rest_);
  view_.rotation = 0;
  figure_ = {};
}

void Jumper::settle() {
  view_.body()->setLinearVelocity({});
  moveXY(view_, {.y = rest_.y, .dur = 300ms});
}

void Jumper::jump(double impulse) {
  cancelTrans(view_, Slot::moveY);
  showEffort(twoDistMatch(impulse, weakest, strongest, 0, 1));
  // Clears the speed of the fall first, so that it does not eat up part of the impulse.
  view_.body()->setLinearVelocity({});
  view_.body()->applyLinearImpulse({0, -impulse});

  Random& random = view_.platform().random;
  // Can be 0, which makes a jump without any lean.
  const double side = random.between(-1, 1);
  const bool bendsLegs = random.oneIn(2);
  figure_ = {.maxRot = side * random.between(8, 25),
             .legsMaxRot = bendsLegs ? 90.0 : 50.0,
             .legsBotMaxRot = bendsLegs ? -70.0 : 0.0,
             .armsBotMaxRot = random.oneIn(2) ? -70.0 : 0.0};
}

void Jumper::showEffort(double intensity) {
  // A face that already shows one of these strong expressions keeps it, even over quick jumps.
  if (isAnyOf(view_.face().getSeq(), Expr::excited, Expr::jump)) return;

  Random& random = view_.platform().random;
  if (const std::optional<Expr> expr = effortFor(random, intensity)) {
    const bool isShort = expr == Expr::breatheOut && random.oneIn(2);
    return doExpr(view_, isShort ? Expr::breatheOutShort : *expr, {.storeExprTime = true});
  }
  view_.face().look({.lookAt = Point{-100, random.oneIn(5) ? -200.0 : 200.0}, .totalTime = 1000ms});
}

void Jumper::pose() {
  // Leaves the posture alone when he hardly moves, so that the idle clip can play undisturbed at
  // rest.
  if (std::abs(velocity()) <= stillBelow) return;

  const auto opened = [this](double from, double to) {
    return twoDistMatch(height(), 0, 700, from, to);
  };
  const auto openedLate = [this](double to) { return twoDistMatch(height(), 0, 900, 0, to); };
  for (const Limb limb : bothLimbs) {
    // Mirrors the angles, so that one set of values opens both sides away from the body.
    const double outwards = limb == Limb::right ? 1 : -1;
    rotateList(view_, armList(limb), {.rot = outwards * opened(25, 90)});
    view_.parts.arms[limb].botGr->rotation = outwards * openedLate(figure_.armsBotMaxRot);
    view_.parts.legs[limb].whole->rotation = outwards * opened(5.5, figure_.legsMaxRot);
    view_.parts.legs[limb].botGr->rotation = outwards * opened(0, figure_.legsBotMaxRot);
  }
  view_.rotation = openedLate(figure_.maxRot);
  // The lean is shared out: of a maxRot of 24, the head with the neck takes up to 18 and the head
  // alone up to 6.
  rotateList(view_, PartList::headNeckGr, {.rot = opened(0, figure_.maxRot * 3 / 4)});
  rotateList(view_, PartList::headGr, {.rot = opened(0, figure_.maxRot / 4)});
}

}  // namespace jumblix::sports
