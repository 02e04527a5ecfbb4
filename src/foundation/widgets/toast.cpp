/*
 * Shows a message balloon that slides or fades in, stays a while and leaves. Both ways in and out
 * share Slot::main: when the entrance is over, its hook calls hide, whose delayed tween keeps the
 * slot busy while the toast stays.
 */
#include "foundation/widgets/toast.hpp"

#include "foundation/display/placement.hpp"
#include "foundation/folders.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/image.hpp"

namespace jumblix {
namespace {

constexpr Size balloonSize{1110, 190};
constexpr double textWidth = 970;
constexpr double textLift = 3;
constexpr double fontSize = 47;
constexpr double shownMargin = 7;
constexpr double edgeMargin = 20;
constexpr Millis defaultTimeOut = 2s;

}  // namespace

Toast::Toast(Birth birth, ToastParams params) : Group(birth, "toast"), params_(std::move(params)) {
  auto& balloon = add<Image>(navImgDir + "balloon_blank.png", balloonSize);
  // The toast's y is thus the top of the balloon, and the text is centred half its height below.
  balloon.anchorY = 0;
  balloon.scaleBy(params_.xScale, params_.yScale);
  text_ = add<Text>(TextParams{.text = params_.text,
                               .position = {0, hs(balloon) / 2 - textLift},
                               .font = params_.font,
                               .fontSize = fontSize + params_.sizeOffset,
                               .width = textWidth,
                               .align = TextAlign::center,
                               .color = black});

  const ScreenDims screen(platform().device);
  showY_ = params_.showY.value_or(screen.topEdge + shownMargin);
  // Unscaled, the balloon waits 190 + 20 = 210 above the top edge, out of view.
  hideY_ = params_.hideY.value_or(screen.topEdge - hs(balloon) - edgeMargin);
  x = params_.atLeftEdge ? screen.leftEdge + edgeMargin + ws(balloon) / 2 : params_.x;
  x += params_.xOffset;
  y = hideY_;
  if (params_.showType == ShowType::fade) alpha = 0;
}

void Toast::show(std::optional<std::string> text) {
  // A call during the entrance, the stay or the exit is dropped, along with its text.
  if (transActive(*this, Slot::main)) return;
  shown_ = true;
  if (text) text_->setText(std::move(*text));

  const Callback<> stay{*this, [this] { hide(params_.timeOut.value_or(defaultTimeOut)); }};
  if (params_.showType == ShowType::slide) {
    return moveXY(*this, {.y = showY_,
                          .dur = params_.animDur,
                          .ease = Ease::outQuad,
                          .slot = Slot::main,
                          .func = stay});
  }
  y = showY_;
  gradualAlpha(*this, {.alpha = 1, .dur = params_.animDur, .slot = Slot::main, .func = stay});
}

void Toast::hide(std::optional<Millis> delay) {
  // The flag falls only when the exit really starts. Until then another hide replaces the waiting
  // one, so hide(0ms) cuts the stay short; after that, calls are ignored and cannot restart the
  // exit.
  if (!shown_) return;

  // Both targets can be set, since moveXY reads only y and gradualAlpha only alpha.
  TweenParams leave{.y = hideY_,
                    .alpha = 0,
                    .dur = params_.animDur,
                    .del = delay.value_or(params_.timeOut.value_or(0ms)),
                    .slot = Slot::main,
                    .start = {*this, [this] { shown_ = false; }}};
  if (params_.showType == ShowType::slide) {
    leave.ease = Ease::outQuad;
    return moveXY(*this, leave);
  }
  // A faded toast goes back to its hidden place only once it is invisible.
  leave.func = {*this, [this] { y = hideY_; }};
  gradualAlpha(*this, leave);
}

}  // namespace jumblix
