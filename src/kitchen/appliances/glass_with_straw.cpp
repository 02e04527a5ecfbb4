/*
 * Lets a glass be dragged to the character's mouth and drunk from through its straw. While the
 * glass is held, onHeldFrame() decides in each frame whether the straw is at the mouth, and from
 * that starts a sip, lowers the drink by a step or ends the sip. endSip() chooses the reaction and
 * passes on the weight. fill() sends the glass home with a new drink, and the character looks at
 * it and may react.
 */
#include "kitchen/appliances/glass_with_straw.hpp"

#include <fmt/format.h>

#include "foundation/display/placement.hpp"
#include "foundation/services.hpp"
#include "foundation/touch/grabbing.hpp"
#include "foundation/tweens/loops.hpp"
#include "kitchen/appliances/common/pictures.hpp"
#include "kitchen/kitchen_art.hpp"
#include "kitchen/physics/filters.hpp"
#include "kitchen/physics/knocks.hpp"
#include "kitchen/room_state.hpp"
#include "platform/liquid/liquid.hpp"
#include "rig/actions/idle.hpp"
#include "rig/actions/kitchen_actions.hpp"
#include "rig/params/lips.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix::kitchen {
namespace {

constexpr Rect touchArea{-165, -333, 165, 37};
constexpr int liquidPictures = 34;
constexpr double fullY = -128;
constexpr double emptyY = 92;

// Quantities.
constexpr double full = 100;
// At this quantity the drink already stands at fullY; at 0 it stands at emptyY.
constexpr double looksFull = 75;
constexpr double oneFood = 35;
constexpr double smallSip = 15;

constexpr double sloshDist = 6;

Point lipsOf(const CharView& view) {
  const RigPoint lips = drinkingLips[charIndex(view.charID)];
  // Converted from the head's own coordinates, so the point follows the head.
  return view.parts.headGr->localToContent({lips.x, lips.y});
}

}  // namespace

GlassWithStraw::GlassWithStraw(const GlassParams& params)
    : services_(params.services),
      state_(params.state),
      drinker_(params.drinker),
      group_(params.group),
      home_(group_->position()),
      contents_(group_->addGroup()),
      straw_(*contents_) {
  addUnseenBox(*group_, touchArea, "touchArea").hitTestable = true;
  addLiquid(params.art);
  addPicture(*contents_, params.art.ovenSheet, "glass").anchorY = 1;
  addBody(params.art);
  leanStraw();

  group_->touch.set(life_, [this](const TouchEvent& event) { return onTouch(event); });
  Draggable& drag = draggable(*group_);
  drag.touchMoved = {life_, [this](Point finger) { touchMoved(finger); }};
  drag.touchEnd = {life_, [this](const DragEnd&) { touchEnd(); }};
  group_->enterFrame.set(life_, [this] {
    if (isFocus(*group_)) onHeldFrame();
  });
}

void GlassWithStraw::addLiquid(const KitchenArt& art) {
  Group& inside = contents_->add<LiquidSurface>(drinkRim);
  inside.setMask("kitchen/glass_mask.jpg");
  if (inside.mask) {
    inside.mask->x = -2;
    inside.mask->y = -140;
  }

  std::vector<std::string> pictures;
  for (int i = 1; i <= liquidPictures; ++i) pictures.push_back(fmt::format("liquid{:04}", i));
  liquid_ = art.ovenSheet.createSprite(
      inside, {{.name = "short", .frames = art.ovenSheet.frames(pictures), .loopCount = 1}});
  liquid_->myName = "drink";
  // Comes last, since it moves and hides liquid_.
  setQuantity(0);
}

void GlassWithStraw::addBody(const KitchenArt& art) {
  const ShapeOptions shape{
      .offY = -147, .friction = 1, .bounce = 0.15, .filter = physicsFilters::glass};
  services_.physics.addBody(*group_, BodyType::dynamic, art.applianceShapes.get("glass", shape))
      .setFixedRotation(true);
}

bool GlassWithStraw::onTouch(const TouchEvent& event) {
  ageSoundMarks(*group_);
  if (event.phase == TouchPhase::began) {
    // In a zoom no new drag starts, but one that is under way still gets its moves and its
    // release.
    if (state_.inZoomMode()) return false;
    lookAtGlass(std::nullopt);
    prevPoint_ = event.position;
  } else if (draggable(*group_).finger != event.id) {
    return false;
  } else if (event.released()) {
    lookAtGlass(800ms);
    clearSoundMarks(*group_);
  }
  onTouchDrag(*group_, event);
  return true;
}

void GlassWithStraw::touchMoved(Point finger) {
  // Measured from one move to the next, so a slow drag doesn't make it slosh, however far it goes.
  const double way = (finger - std::exchange(prevPoint_, finger)).length();
  if (way > sloshDist && !liquid_->isPlaying()) liquid_->play();
}

void GlassWithStraw::touchEnd() {
  atMouth_ = false;
  // onHeldFrame() does nothing once the glass is let go, so a sip has to be ended here.
  if (sipping()) endSip();
  leanStraw();
  straw_.reset(300ms);
  liquid_->play();
}

void GlassWithStraw::forceStopTouch() {
  // Qualified, because the plain name would find this method itself.
  jumblix::forceStopTouch(*group_);
  // The side walls go now, and a glass that has just been thrown would fly off the counter's end.
  if (Body* body = group_->body()) stopBody(*body);
  atMouth_ = false;
}

// The glass trails behind its finger, so it can come to the mouth or leave it after the last move.
void GlassWithStraw::onHeldFrame() {
  const Point lips = lipsOf(drinker_.charObj());
  // While charCanDrink() is false, atMouth_ keeps its last value, so a sip that is under way can
  // go on.
  if (drinker_.charCanDrink()) {
    atMouth_ = pointInObjBounds(straw_.tip(), drinker_.glassValidArea()) && straw_.canReach(lips);
  }
  if (atMouth_) {
    leanStraw();
    if (quantity_ > 0) straw_.reachFor(lips);
  }
  if (atMouth_ && quantity_ > 0) {
    sipping() ? drinkStep() : startSip();
  } else if (sipping()) {
    endSip();
  }
}

bool GlassWithStraw::sipping() const {
  // A sip has no flag of its own: the face's expression is the state. k_drink() has to have set it
  // by the next held frame, or startSip() would run again.
  return drinker_.charObj().face().getSeq() == Expr::drink;
}

void GlassWithStraw::startSip() {
  k_drink(drinker_.charObj());
  quantityOnStartDrink_ = quantity_;
  weightDrunk_ = 0;
  drinker_.onStartDrink();
}

void GlassWithStraw::drinkStep() {
  // A full glass lasts 56 frames: 33 steps of 2 down to 34, then 23 of 1.5, the last one cut off
  // at 0.
  setQuantity(std::max(0.0, quantity_ - (quantity_ < oneFood ? 1.5 : 2)));
  // Worked out afresh in each step from weightLeft_, which must stay as it is until endSip(). At
  // quantity 0 all that was left counts as drunk.
  weightDrunk_ = weightLeft_ * (1 - quantity_ / full);
}

void GlassWithStraw::endSip() {
  // A sip from 50 to 34 earns the drink's own reaction; one from 50 to 36 is less than 15 and is
  // left to the draw. Emptying the glass counts however small the sip.
  if (quantityOnStartDrink_ - quantity_ >= smallSip || quantity_ == 0) {
    drinker_.reactToDrink({.reactionNum = fillReaction_});
  } else if (const int draw = services_.random.upTo(4); draw == 1) {
    drinker_.reactToDrink({.reactionNum = Reaction::neutral});
  } else if (draw == 2) {
    fs_idle(drinker_.charObj());
  } else {
    k_closeMouthDrink(drinker_.charObj());
  }
  // Taken off before the next line sets weightDrunk_ back to 0.
  weightLeft_ -= weightDrunk_;
  drinker_.affectWeightOnConsume(std::exchange(weightDrunk_, 0));
}

void GlassWithStraw::fill(const Drink& drink) {
  group_->setPosition(home_);
  if (Body* body = group_->body()) stopBody(*body);
  leanStraw();
  straw_.reset();

  fillReaction_ = drink.reactionNum;
  liquid_->fill = drink.color;
  weightLeft_ = drink.weight;
  weightDrunk_ = 0;
  // A drink of one food gives 35, one of five gives 100.
  setQuantity(twoDistMatch(drink.size, 1, 5, oneFood, full));

  const auto beckon = [this] {
    liquid_->play();
    look(drinker_.willReactOnFillGlass());
  };
  rotateLoop(
      *group_,
      {.value1 = -4, .value2 = 4, .decr = 1, .dur = 80ms, .del = 800ms, .start = {life_, beckon}});
}

void GlassWithStraw::setQuantity(double quantity) {
  quantity_ = quantity;
  liquid_->y = twoDistMatch(quantity, 0, looksFull, emptyY, fullY);
  liquid_->visible = quantity > 0;  // Spares the mask.
}

void GlassWithStraw::leanStraw() {
  // Positive when the glass is to the right of the character.
  straw_.lean(group_->localToContent().x - drinker_.charObj().localToContent().x);
}

void GlassWithStraw::lookAtGlass(std::optional<Millis> time, Callback<> onComplete) {
  drinker_.charObj().face().look(
      {.lookAt = Handle<Node>(group_), .totalTime = time, .onComplete = std::move(onComplete)});
}

void GlassWithStraw::look(bool willReact) {
  if (!willReact) return lookAtGlass(1000ms);

  // Both callbacks read fillReaction_ when they run, so a refill in between counts.
  const auto lookAgain = [this] {
    if (fillReaction_ >= Reaction::neutral) lookAtGlass(1000ms);
  };
  const auto react = [this, lookAgain] {
    // Asked only after the first look, as the character may have become busy during it.
    if (!drinker_.canDoRandomExpr()) return;
    drinker_.reactToDrink(
        {.reactionNum = fillReaction_, .onLook = true, .onComplete = {life_, lookAgain}});
  };
  lookAtGlass(400ms, {life_, react});
}

}  // namespace jumblix::kitchen
