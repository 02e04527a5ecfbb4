/*
 * Loads the character of the room and decides when it may react, remark or sing. One gate,
 * canReact, weighs the arrival state, a reaction still running and the time since the last one
 * began; taps, new clothes and the sing clock all pass through it. A timer ends a reaction that
 * does not report its own end, so that the gate cannot stay shut. Garments in the air ask here
 * where they may be dropped and where they land.
 */
#include "dressing/room_character.hpp"

#include "characters/char_record.hpp"
#include "dressing/room_context.hpp"
#include "foundation/maths/lists.hpp"
#include "foundation/maths/numbers.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/timers.hpp"
#include "rig/actions/expressions.hpp"
#include "rig/actions/idle.hpp"
#include "rig/character.hpp"

namespace jumblix::dressing {
namespace {

/// How far from its feet a released garment still reaches the character.
constexpr Point dropReach{340, 1300};

/// Where a garment lands, below the hips.
struct DropOffsets {
  double top;
  double pants;
};
constexpr PerCharacter<DropOffsets> dropOffsets{
    {{-210, 80}, {-260, 80}, {-270, 80}, {-270, 80}, {-220, 80}, {-290, 60}}};

constexpr Millis reactionSpacing = 1000ms;
constexpr Millis longestReaction = 4000ms;

constexpr Millis singTick = 2000ms;
constexpr int shortestSingPauseMs = 7000;
constexpr int longestSingPauseMs = 12000;

}  // namespace

RoomCharacter::RoomCharacter(RoomContext& room, Callback<void(int)> onColorChosen)
    : room_(room),
      parentChar_(room.CH.loadCharacter(
          {.group = room.group.get(), .x = characterPlace.x, .floorY = characterPlace.y})),
      view_(parentChar_.front()) {
  placeShadow();
  // Only characters whose record has a colour get this part, so its users have to test for it.
  if (view_->record().skinColor) skinColor_.emplace(room, parentChar_, std::move(onColorChosen));

  view_->vars.getAllowTapOnChar = {life_, [this] { return room_.charInPlace(); }};
  view_->vars.reactOnTap = {life_, [this](bool colorChanged, ReactArea area) {
                              startReaction({Reaction::like, area, colorChanged});
                            }};
}

void RoomCharacter::placeShadow() {
  CharShadow& shadow = view_->shadow();
  shadow.initShadow(
      {.visibleOnDemo = true, .group = room_.group.get(), .x = view_->x, .y = view_->y - 40});
  shadow.inside().x = view_->parts.inside->x - 20;
  shadow.inside().xScale = 1.4;
  shadow.inside().yScale = 1.3;
}

int RoomCharacter::wornID(ClothesArea area) const {
  return area == ClothesArea::tops ? view_->clothes.topsId() : view_->clothes.pantsId();
}

bool RoomCharacter::isInDropZone(Point piece) const {
  // With the feet at 1000, 1400, a piece counts between 660 and 1340 across and between 100 and
  // 2700 down, limits excluded.
  return findDistance(piece.x, view_->x) < dropReach.x &&
         findDistance(piece.y, view_->y) < dropReach.y;
}

Point RoomCharacter::landingPlace(ClothesArea area) const {
  const DropOffsets& offsets = dropOffsets[charIndex(view_->charID)];
  const double hipsY = view_->parts.bodyGrOut->localToContent().y;
  // With the hips at 700, the first entry of the table puts a top at 490 and pants at 780.
  return {view_->x, hipsY + (area == ClothesArea::tops ? offsets.top : offsets.pants)};
}

void RoomCharacter::dress(ClothesArea area, int clothID, Reaction reaction) {
  const bool isTop = area == ClothesArea::tops;
  isTop ? view_->clothes.createTop(clothID) : view_->clothes.createPants(clothID);
  if (skinColor_) skinColor_->onRecordSaved();
  // The garment is already on by now; if the gate refuses the reaction, only the reaction is lost.
  startReaction({reaction, isTop ? ReactArea::tops : ReactArea::pants});
}

bool RoomCharacter::canReact() const {
  // The spacing counts from the start of the last reaction. While the safety net is pending, that
  // reaction is still running.
  return room_.charInPlace() && !safetyNet_.pending() && now() - lastReactTime_ > reactionSpacing;
}

void RoomCharacter::follow(Node& piece, std::optional<Millis> time) {
  view_->face().look({.lookAt = Handle<Node>(piece), .totalTime = time});
}

void RoomCharacter::remarkOn(Node& piece, Reaction reaction) {
  const Expr verdict = reaction == Reaction::dislike ? Expr::meh : Expr::oh;
  idleBody(*view_);
  // A disliked garment gets meh or hm, any other oh or hm. This does not touch lastReactTime_, so
  // a remark does not hold up the reaction to putting the garment on.
  doExpr(*view_, randChoose(room_.services.random, {verdict, Expr::hm}));
  follow(piece);
}

void RoomCharacter::startReaction(ReactParams params) {
  if (!canReact()) return;
  lastReactTime_ = now();
  // Armed before the clip starts, so that its completion finds the timer to cancel. If no
  // completion comes within 4 s, the character is sent back to idle.
  safetyNet_ = room_.services.timers.after(longestReaction, life_, [this] {
    returnToIdle(*view_);
    view_->face().look();
  });
  params.onComplete = {life_, [this] { safetyNet_.cancel(); }};
  d_react(*view_, params);
}

void RoomCharacter::abandonReaction() {
  // Otherwise the timer could force the idle pose on a character that is flying off.
  safetyNet_.cancel();
  view_->face().look();
}

void RoomCharacter::startSingClock() {
  Random& random = room_.services.random;
  const Millis pause(random.between(shortestSingPauseMs, longestSingPauseMs));
  // The clock looks every 2 s whether the pause is over: with a pause of 9 s, the song comes at
  // the first look after that. On average every fourth look draws a new pause.
  singClock_.replaceWith(room_.services.timers.every(singTick, life_, [this, &random, pause] {
    singIfDue(pause);
    if (random.oneIn(4)) startSingClock();
  }));
}

void RoomCharacter::singIfDue(Millis pause) {
  // A refusal leaves lastSingTime_ as it was, so the next tick tries again instead of waiting for
  // another whole pause.
  if (now() - lastSingTime_ <= pause || !canReact() || view_->face().getSeq() == Expr::sing) return;
  lastSingTime_ = now();
  idleBody(*view_);
  view_->setFace({.seq = Expr::sing, .onComplete = {life_, [this] { returnToIdle(*view_); }}});
}

Millis RoomCharacter::now() const {
  return room_.services.clock.now();
}

}  // namespace jumblix::dressing
