/*
 * Shows the countdown one step at a time, where each step sets the timer for the next. The steps
 * come at 0, 850, 1700 and 2550 ms, and a last one past the end of the list fades the text out.
 * One text serves every step and later runs, and one timer is pending at most, so stop can end the
 * chain at any point.
 */
#include "sports/kit/countdown.hpp"

#include "foundation/services.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/group.hpp"
#include "platform/time/timers.hpp"
#include "sports/folders.hpp"
#include "sports/kit/performance_text.hpp"

namespace jumblix::sports {
namespace {

constexpr std::array<std::string_view, 4> steps{"3", "2", "1", "GO"};
constexpr std::size_t whistleStep = 2;
constexpr std::size_t goStep = 3;
constexpr Millis stepTime = 850ms;
constexpr Millis goHold = 300ms;
constexpr double fontSize = 480;

}  // namespace

Countdown::Countdown(const Services& services)
    : services_(services),
      sounds_(services, sportsSoundsDir,
              {{"beep", "beep1.mp3"}, {"beep_go", "beep1_go.mp3"}, {"whistle", "whistle.mp3"}}) {}

void Countdown::run(Group& group, CountdownHooks hooks) {
  stop();
  group_ = group;
  hooks_ = std::move(hooks);
  scheduleStep(0, 0ms);
}

void Countdown::stop() {
  timer_.cancel();
  // Before the first run there is no text to hide.
  if (!text_) return;
  // A zoom or fade still under way would otherwise go on after the stop.
  cancelAllTrans(*text_);
  text_->alpha = 0;
}

void Countdown::scheduleStep(std::size_t index, Millis delay) {
  timer_ = services_.timers.after(delay, life_, [this, index] { step(index); });
}

void Countdown::step(std::size_t index) {
  // The text is gone 570 ms after "GO": 300 until this step, 190 of delay and 80 of fading.
  if (index == steps.size()) return gradualAlpha(*text_, {.alpha = 0, .dur = 80ms, .del = 190ms});

  if (index == whistleStep) {
    // These delays run from "1". The whistle is to show after 510 ms and sounds after 1190 ms,
    // which is 340 ms after "GO".
    hooks_.showWhistle(0.6 * stepTime);
    sounds_.playSound("whistle", {.delay = 1.4 * stepTime});
  }
  show(steps.at(index));
  // This comes before onGo, so that a stop called from there also cancels the closing fade.
  scheduleStep(index + 1, index == goStep ? goHold : stepTime);
  if (index == goStep) hooks_.onGo();
  sounds_.playSound(index == goStep ? "beep_go" : "beep");
}

void Countdown::show(std::string_view words) {
  if (!text_) {
    text_ = group_->add<Text>(TextParams{.position = {halfW, halfH},
                                         .font = services_.fontsStyle1.bold,
                                         .fontSize = fontSize,
                                         .rim = rimFor(fontSize)});
  }
  text_->setText(std::string(words));
  text_->alpha = 1;
  text_->toFront();
  // Each word starts at three quarters of its size and grows to full size.
  text_->setScale(0.75);
  scaleObj(*text_, {.sc = 1, .dur = 200ms, .ease = Ease::outQuad});
}

}  // namespace jumblix::sports
