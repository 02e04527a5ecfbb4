/*
 * Places the character in a group of its own and answers what it may do at the moment. Tricks move
 * the group, while zooms move the view inside it, so the two can be undone separately. The
 * questions about eating and reacting build on isAtCounter, and stepBack clears busy and returns
 * both group and view to rest.
 */
#include "kitchen/character/char_holder.hpp"

#include "foundation/tweens/tweens.hpp"
#include "kitchen/foods/food.hpp"
#include "platform/display/shapes.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/tweens.hpp"
#include "rig/actions/idle.hpp"
#include "rig/actions/kitchen_actions.hpp"
#include "rig/character.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix::kitchen {
namespace {

constexpr double neckY = 640;
constexpr Size mouthValidArea{560, 560};
constexpr double defaultDrinkRadius = 170;
constexpr Millis uninterruptedSinging = 2000ms;
// Marks the expression that openMouth starts. hasMouthOpen compares this id, so a mouth opened for
// another purpose is not closed by closeMouth.
constexpr std::string_view eatingMouth = "open mouth to eat";

}  // namespace

CharHolder::CharHolder(const RoomContext& room, CharacterModule& characters)
    : room_(room),
      group_(room.mainGroup.addGroup("charHolder")),
      view_(characters.loadCharacter({.group = group_.get()}).front()) {
  CharView& view = *view_;
  view.clothes.toggleArmDetail(Limb::right, false);

  group_->setPosition(charHome);
  view.setPosition({});
  // The view must stand at zero, in a group already at charHome, when the head is measured. If the
  // head group is then at 500 on the screen, the view moves down by 140 to bring it to neckY.
  view.y = neckY - view.parts.headGr->localToContent().y;
  normal_ = view.position();
  // Measured after the view has moved, or the top of its bounds would belong to the wrong place.
  height_ = charHome.y - view.contentBounds().top;
  // Face measures are in the view's own units, and absc turns them into those of the holder.
  // mouth() relies on this having been set.
  view.vars.mouthY = face().mouthY() * view.absc;

  glassValidArea_ =
      group_->add<Circle>(normal_ + Point{0, face().drinkY() * view.absc},
                          face().drinkRadius().value_or(defaultDrinkRadius) * view.absc);
  // Serves only as an area to test against, so it is never shown.
  glassValidArea_->visible = false;
}

CharView& CharHolder::view() const {
  return *view_;
}

Face& CharHolder::face() const {
  return view_->face();
}

Point CharHolder::mouth() const {
  return view_->position() + Point{0, view_->vars.mouthY};
}

bool CharHolder::isAtCounter() const {
  return !busy && !room_.state.inZoomMode();
}

bool CharHolder::checkIfFoodNearMouth(const Food& food) const {
  // Both sides of the test are in content units, hence the conversion of the mouth. What counts is
  // the food's origin, not its outline.
  const Rect reach = Rect::around(group_->localToContent(mouth()), mouthValidArea);
  return isAtCounter() && face().canEat() && reach.contains(food.node().localToContent());
}

bool CharHolder::canDoRandomExpr() const {
  return isAtCounter() && face().atRest();
}

bool CharHolder::canReactToFood() const {
  // At 1500 ms since lastSingTime a song is left alone, and at 2500 ms a food may break in.
  const bool sangEnough = face().getSeq() == Expr::sing &&
                          room_.services.clock.now() - lastSingTime > uninterruptedSinging;
  return isAtCounter() && (face().atRest() || sangEnough);
}

bool CharHolder::canSing() const {
  // Asks for zoomRunning and not for inZoomMode, so being away in a zoom does not by itself forbid
  // a song.
  return !busy && !room_.state.zoomRunning && face().atRest();
}

void CharHolder::openMouth() {
  k_openMouth(*view_, {.exprUniqueId = std::string(eatingMouth)});
}

bool CharHolder::hasMouthOpen() const {
  return face().exprUniqueId() == eatingMouth;
}

void CharHolder::closeMouth(bool skipBody) {
  if (hasMouthOpen()) k_closeMouth(*view_, {.skipBody = skipBody});
}

void CharHolder::lookAt(LookTarget target, std::optional<Millis> time, Callback<> onComplete) {
  face().look(
      {.lookAt = std::move(target), .totalTime = time, .onComplete = std::move(onComplete)});
}

void CharHolder::lookAt(const Food& food, std::optional<Millis> time, Callback<> onComplete) {
  lookAt(Handle<Node>(food.node()), time, std::move(onComplete));
}

void CharHolder::stepAside(const ViewPlace& place, Millis time) {
  // A trick that is under way ends here, and the holder finds its way home unseen.
  cancelAllTrans(*group_);
  // The holder takes 80 percent of the time, so with 1000 ms it is home after 800 ms, ahead of the
  // view.
  moveXY(*group_, {.x = charHome.x, .y = charHome.y, .dur = 0.8 * time, .ease = Ease::outQuad});
  rotateObj(*group_, {.rot = 0, .dur = 0.8 * time, .ease = Ease::outQuad});
  moveView(place, time);
  closeMouth();
}

void CharHolder::stepBack(Millis time) {
  cancelAllTrans(*group_);
  // Set at once and without a tween, because the cancelled ones may have left the group anywhere
  // between.
  group_->setPosition(charHome);
  group_->rotation = 0;
  busy = false;
  fs_idle(*view_);
  view_->vars.burnEmitter.remove();
  moveView({}, time);
}

// The tween is ours and not the view's, which outlives the room and stops its own for each clip.
void CharHolder::moveView(const ViewPlace& place, Millis time) {
  // Starting from the present place and scale keeps a zoom that is turned back halfway from
  // jumping.
  const Point from = view_->position();
  const Point to = normal_ + Point{place.dx, place.dy};
  const double fromScale = view_->xScale;
  // Captures copies, since place may be a temporary, as in stepBack, and the tween runs on after
  // the call. From scale 1 to 0.5, a share of 0.5 gives 0.75.
  room_.services.tweens.drive(*group_, {.time = time, .ease = Ease::inOutQuad},
                              [=, view = view_](double share) {
                                view->setPosition(from + (to - from) * share);
                                view->setScale(std::lerp(fromScale, place.sc, share));
                              });
}

}  // namespace jumblix::kitchen
