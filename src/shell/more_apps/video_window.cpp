/*
 * Shows a looping remote video in a rounded frame over a pale cover, with a close button and a
 * spinner. The constructor builds the parts and starts the opening animation, while the video
 * loads on its own and starts to play from onLoad. The video_ handle doubles as the open state:
 * destroyVideo empties it at once, and close then fades out what is left before the group removes
 * itself.
 */
#include "shell/more_apps/video_window.hpp"

#include "foundation/services.hpp"
#include "foundation/touch/buttons.hpp"
#include "foundation/touch/feedback.hpp"
#include "foundation/touch/listeners.hpp"
#include "foundation/tweens/loops.hpp"
#include "platform/display/image.hpp"
#include "platform/time/timers.hpp"
#include "shell/more_apps/apps_data.hpp"
#include "shell/screen_parts.hpp"
#include "shell/video_view.hpp"

namespace jumblix::more_apps {
namespace {

constexpr Point centre{halfW, halfH};
constexpr Size videoSize{1472, 828};
constexpr Size frameSize{1700, 1000};
constexpr double openScale = 1.15;
// The frame grows from 1.0925 to 1.15 as it opens, and shrinks back as it closes.
constexpr double closedScale = 0.95 * openScale;

}  // namespace

VideoWindow::VideoWindow(Birth birth, const Services& services, const std::string& address)
    : Group(birth, "videoWindow"),
      cover_(addScreenCover(services, *this, white, 2)),
      frame_(add<Image>(interfaceDir + "rounded_window.png", frameSize)) {
  addDummyTouchTap(*cover_);
  frame_->setPosition(centre);
  frame_->setScale(closedScale);
  addCloseButton();
  addSpinner();
  video_ = add<VideoView>(VideoViewParams{.position = centre,
                                          .size = videoSize,
                                          .file = address,
                                          .isRemote = true,
                                          .onLoad = {*this, [this] { onLoad(); }},
                                          .hooks = {.loopForever = true}});
  open();
}

void VideoWindow::addCloseButton() {
  constexpr double side = 90;
  constexpr double scale = 0.7;
  constexpr double inset = 127;
  closeButton_ = addGroup("closeVideo");
  closeButton_->add<Image>(interfaceDir + "close.png", Size{side, side}).fill = black;
  createButton(*closeButton_, {.shape = Radius{1.3 * side}, .alpha = 0, .isHitTestable = true});
  closeButton_->setScale(scale);
  // The offset is taken in the frame's own units and then enlarged with it: (850 - 127, 127 - 500)
  // is (723, -373), and times 1.15 about (831, -429) from the centre. It follows the open frame,
  // not the smaller one the animation starts from.
  closeButton_->setPosition(
      centre + Point{frameSize.width / 2 - inset, inset - frameSize.height / 2} * openScale);
  addTouchFeedback(*closeButton_, {.sc = 1.1, .normalSc = scale});
  closeButton_->tap.set(*this, [this](const TapEvent&) {
    close();
    return true;
  });
}

void VideoWindow::addSpinner() {
  auto& spinner = add<Rectangle>(centre, Size{70, 70}, 10);
  spinner.myName = "spinner";
  spinner.fill = {0.29, 0.87, 0.768};
  rotateInfinitely(spinner, {.dir = Direction::incr, .dur = 1500ms});
  spinner_ = spinner;
}

void VideoWindow::open() {
  // Everything starts unseen. The frame and the cover fade in, and the other parts appear in one
  // step when the cover is done after 200 ms.
  for (const Handle<Node>& child : children()) child->alpha = 0;
  const auto showContent = [this] {
    spinner_->alpha = frame_->alpha = closeButton_->alpha = 1;
    // The video may have been destroyed while the cover was still fading in.
    if (video_) video_->alpha = 1;
  };
  scaleObj(*frame_, {.sc = openScale, .dur = 200ms, .ease = Ease::outQuad});
  gradualAlpha(*frame_, {.alpha = 1, .dur = 100ms});
  gradualAlpha(*cover_, {.alpha = 0.83, .dur = 200ms, .func = {*this, showContent}});
}

void VideoWindow::onLoad() {
  video_->startPlay();
  // The spinner turns for one more second after play was asked for. The timer is tied to this
  // window, so it comes to nothing once the window is gone.
  platform().timers.after(1s, *this, [this] {
    cancelAllTrans(*spinner_);
    spinner_->visible = false;
  });
}

void VideoWindow::destroyVideo() {
  // May be called again after close, when the handle is already empty.
  if (video_) video_->cancelVideo();
  video_.remove();
}

void VideoWindow::close() {
  destroyVideo();
  // Without its tap the button cannot start a second closing during the fade.
  closeButton_->tap.clear();
  closeButton_->alpha = spinner_->alpha = 0;
  scaleObj(*frame_, {.sc = closedScale, .dur = 150ms, .ease = Ease::outQuad});
  // Starts 80 ms in and takes 70, so the frame is gone at 150 ms, just as it stops shrinking. The
  // cover needs 160, and the window goes 50 ms after that.
  gradualAlpha(*frame_, {.alpha = 0, .dur = 70ms, .del = 80ms});
  const auto removeSoon = [this] { platform().timers.after(50ms, *this, [this] { remove(); }); };
  gradualAlpha(*cover_, {.alpha = 0, .dur = 160ms, .func = {*this, removeSoon}});
}

}  // namespace jumblix::more_apps
