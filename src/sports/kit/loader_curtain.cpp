/*
 * Fades a full-screen cover over the room, so that scenes can be changed unseen, and holds the
 * loading icon. The fades run their callbacks at their end, and the kit builds its sequence of
 * steps on these. Between uses the icon waits beyond the right edge of the screen. A lift puts it
 * back there as the fade begins, but cancels the video only once the cover is gone.
 */
#include "sports/kit/loader_curtain.hpp"

#include "foundation/colors.hpp"
#include "foundation/display/order.hpp"
#include "foundation/services.hpp"
#include "foundation/settings.hpp"
#include "foundation/touch/listeners.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/image.hpp"
#include "shell/screen_parts.hpp"
#include "shell/video_view.hpp"

namespace jumblix::sports {

LoaderCurtain::LoaderCurtain(const Services& services, Group& room)
    : services_(services), group_(room.addGroup("loaderCurtain")) {
  addScreenCover(services, *group_, beigeColor, 2);
  // Touches that reach the cover stop here and do not get to the sport.
  group_->touch.set(life_, swallow);
  group_->tap.set(life_, [this](const TapEvent&) {
    // Taps also arrive while the cover can be seen, so being hit is not enough: the flag decides
    // whether the tap ends the demonstration. The tap is used up either way.
    if (group_->hitTestable) onStopDemo();
    return true;
  });

  if (hasLoadingVideo(services)) {
    video_ = group_->add<VideoView>(
        VideoViewParams{.position = {halfW, halfH}, .file = std::string(loadingVideo)});
    loadIcon_ = *video_;
  } else {
    loadIcon_ = addLoadingPicture(*group_);
  }
  hideLoadIcon();
}

void LoaderCurtain::bringBelowBar() {
  if (!group_) return;
  // Nodes added to the room since the last call may lie in front of the cover, so the order is set
  // afresh each time.
  reorderGroup(*group_, *group_->parent(), {.objReferenceName = sportsBarName, .skipXY = true});
}

void LoaderCurtain::setOpaque(bool opaque) {
  // A fade under way would otherwise write over the alpha set here.
  cancelTrans(*group_, Slot::alpha);
  group_->alpha = opaque ? 1 : 0;
}

void LoaderCurtain::cover(Millis delay, Millis duration, Callback<> onCovered) {
  gradualAlpha(*group_, {.alpha = 1, .dur = duration, .del = delay, .func = std::move(onCovered)});
}

void LoaderCurtain::lift(Millis delay, Millis duration, Callback<> onLifted) {
  // The icon goes after the delay and not at the call, so it stays up for as long as the cover is
  // still opaque.
  gradualAlpha(*group_, {.alpha = 0,
                         .dur = duration,
                         .del = delay,
                         .start = {life_, [this] { hideLoadIcon(); }},
                         .func = {life_, [this, onLifted = std::move(onLifted)] {
                                    if (video_) video_->cancelVideo();
                                    onLifted();
                                  }}});
}

void LoaderCurtain::showLoadIcon(const Callback<>& onShowing) {
  if (!video_) return onShowing();

  loadIcon_->visible = true;
  loadIcon_->x = halfW;
  // The result is ignored, so a video that does not play does not hold up the change of sport.
  video_->startPlay({.onPlayDelay = {life_, [onShowing](bool /*playing*/) { onShowing(); }}});
}

void LoaderCurtain::hideLoadIcon() {
  // On Android the video is only ever moved off the screen.
  loadIcon_->visible = services_.settings.onAndroid();
  loadIcon_->x = services_.screen.screenW + 500;
}

}  // namespace jumblix::sports
