/*
 * Assembles one view of a character from skeleton, skin, clothes, face and clips, and brings it
 * back to a neutral state between uses. What a room sets for the view is kept in vars, which a
 * reset replaces as a whole, whereas the skin colour is stepped in the character's record and so
 * outlasts the reset.
 */
#include "rig/view/char_view.hpp"

#include "characters/character_data.hpp"
#include "foundation/display/order.hpp"
#include "foundation/physics/bodies.hpp"
#include "platform/time/timers.hpp"
#include "rig/view/posing.hpp"
#include "shell/game_data.hpp"

namespace jumblix {

CharView::CharView(Birth birth, const RigContext& context, CharID id, Posture posture,
                   Group& shadowParent)
    : Group(birth, "charObj " + std::string(viewWord(posture))),
      rig(context),
      charID(id),
      side(posture),
      vars{ExprClock(platform().clock)},
      parts(*this, id, posture),
      skin(*this),
      clothes(*this),
      clips(*this),
      shadow_(shadowParent.add<CharShadow>(*this)) {
  visible = false;
  // The skin comes before the face, since setFace orders the new face against skin.faceSkin().
  skin.createAllSkin();
  clothes.dress();
  setFace();
  resetPosture(*this);
}

const CharRecord& CharView::record() const {
  return rig.characterData.record(charID);
}

RoomID CharView::room() const {
  return rig.gameData.getGameSceneName();
}

void CharView::setFace(SetFaceParams params) {
  if (removed()) return;
  const bool closeUp = room() == RoomID::kitchen && side == Posture::front;
  const FaceSize size = closeUp ? FaceSize::large : FaceSize::small;
  // A face is built for one size. A front view that enters the kitchen with a small face loses it
  // here and gets a large one below; with the right size the face stays and only its expression is
  // set.
  if (face_ && !face_->isCorrect(size)) removeFace();
  if (!face_) {
    face_ = parts.faceLayer().add<Face>(*this, size);
    reorderGroup(*face_, parts.faceLayer(),
                 {.type = Order::aft, .objReference = &skin.faceSkin(), .skipXY = true});
  }
  face_->set(std::move(params));
}

std::string_view CharView::getAnimId() const {
  return curAnim() && !curAnim()->globId.empty() ? curAnim()->globId : getClipId();
}

std::string_view CharView::getClipId() const {
  return curAnim() ? std::string_view(curAnim()->id) : std::string_view();
}

void CharView::addFaceTimer(Millis del, const Callback<>& func) {
  faceTimer_.replaceWith(platform().timers.after(del, *this, func));
}

void CharView::resetVars() {
  vars = {ExprClock(platform().clock)};
}

void CharView::resetVarsOnRestartSport() {
  vars.exprTime = ExprClock(platform().clock);
}

void CharView::resetCharacter() {
  runSpeed.reset();
  resetVars();
  cleanFaceTimer();
  setFace();
  for (const Limb limb : bothLimbs) {
    const Arm& arm = parts.arms[limb];
    // createHandPatch hides handGr, and this is where the hand comes back.
    arm.whole->visible = arm.botGr->visible = arm.handGr->visible = true;
  }
  clothes.reset();
  clips.stopAnim();
  if (body()) removeAndClearPhBody(*this);
}

void CharView::toggleTapListener(bool on) {
  if (!on || room() != RoomID::dressing) return tap.clear();
  tap.set(*this, [this](const TapEvent& event) {
    onTap(event.position);
    return true;
  });
}

void CharView::onTap(std::optional<Point> finger, int step) {
  if (!vars.getAllowTapOnChar()) return;

  // A character without a skin colour skips the colour step, yet a finger still reaches
  // reactOnTap, with colorChanged false.
  const bool colorChanged = record().skinColor.has_value();
  if (colorChanged) {
    rig.characterData.setColorUpDown(charID, step, Save::later);
    skin.recolor();
    vars.onChangeCharColor(*record().skinColor, finger.has_value());
  }
  if (finger) {
    // As y grows downwards, a smaller y is higher up: with the neck joint at 300, a tap at 250 is
    // on the head and one at 300 on the body.
    const bool aboveNeck = finger->y < parts.headNeckGr->localToContent().y;
    vars.reactOnTap(colorChanged, aboveNeck ? ReactArea::head : ReactArea::body);
  }
}

void CharView::onQuiet() {
  // The shadow is not a child of this view, so it has to be removed separately.
  if (removed()) shadow_->remove();
}

// Hooks may hold handles to this view, which would keep its shell for ever.
void CharView::onFree() {
  resetVars();
  clothes.reset();
  clips.discard();
}

}  // namespace jumblix
