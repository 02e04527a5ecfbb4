/*
 * Swaps a character between its front and side views, so that the one arriving takes over the
 * position of the one leaving.
 */
#include "rig/parent_char.hpp"

#include "foundation/log.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/physics/body.hpp"

namespace jumblix {
namespace {

void setShown(CharView& view, bool shown) {
  if (Body* body = view.body()) body->setActive(shown);
  view.visible = shown;
}

}  // namespace

CharView& ParentChar::getActive() const {
  return activeSide_ == Posture::front ? *front_ : *right_;
}

CharView& ParentChar::setActive(Posture side) {
  CharView& old = getActive();
  if (side == activeSide_) return old;
  // Checked before activeSide_ changes, because getActive dereferences right_ without a check of
  // its own.
  if (!right_) {
    mOut(old.platform(), "ERROR: in setActive char[side] does not exist");
    return old;
  }

  activeSide_ = side;
  CharView& view = getActive();
  // The old body is switched off before the new one moves to its place and is switched on, so the
  // two are not active together there.
  setShown(old, false);
  view.setPosition(old.position());
  cancelAllTrans(old);
  old.clips.stopAnim();
  setShown(view, true);
  return view;
}

std::vector<Handle<CharView>> ParentChar::views() const {
  std::vector<Handle<CharView>> views;
  if (front_) views.push_back(front_);
  if (right_) views.push_back(right_);
  return views;
}

}  // namespace jumblix
