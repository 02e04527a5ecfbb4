/*
 * Asks one question over a curtain and answers its callback with a bool. A press on the right
 * number starts a hold timer, and a press on a wrong one shakes the board. Both of these, and an
 * exit, end in close(), which fades the board and leads to finish(), where the answer is given and
 * the group removes itself. The answer waits in passed_ throughout the fade, so whatever changes
 * that field before finish() changes the result.
 */
#include "shell/menus/gate_board.hpp"

#include "foundation/folders.hpp"
#include "foundation/log.hpp"
#include "foundation/services.hpp"
#include "foundation/touch/buttons.hpp"
#include "foundation/touch/feedback.hpp"
#include "foundation/touch/listeners.hpp"
#include "foundation/tweens/loops.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/time/timers.hpp"
#include "shell/screen_parts.hpp"

namespace jumblix {
namespace {

constexpr Millis holdTime = 2700ms;
constexpr double boardSize = 1245;
constexpr double outsideMargin = 80;
constexpr double textWidth = 900;

/// Where the board's picture has its circles.
constexpr std::array<Point, 6> places{
    {{-300, 130}, {0, 130}, {300, 130}, {-300, 400}, {0, 400}, {300, 400}}};

Image& addPicture(Group& parent, const std::string& name, double size, Point place = {}) {
  auto& picture =
      parent.add<Image>(miscDir + "parentLock/parentLock_" + name + ".png", Size{size, size});
  picture.setPosition(place);
  return picture;
}

}  // namespace

GateBoard::GateBoard(Birth birth, const Services& services, const GateQuestion& question,
                     Callback<void(bool passed)> returnFunc)
    : Group(birth, "parentLock"), returnFunc_(std::move(returnFunc)) {
  setPosition({halfW, halfH});
  // The curtain goes in first, so that the board, the texts and the numbers lie above it and get
  // their touches before it does.
  addCurtainAndBoard(services);
  addText(question.title, -385, 73);
  addText(question.instruction, -140, 61);
  addExitButton();
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Correctness is decided by value and not by place, so two equal numbers that match the target
    // would both be right.
    addNumber(question.numbers.at(i), places.at(i), question.numbers.at(i) == question.target);
  }
  alpha = 0;
  gradualAlpha(*this, {.alpha = 1, .dur = 140ms});
}

void GateBoard::addCurtainAndBoard(const Services& services) {
  Node& curtain = addScreenCover(services, *this, black, 20);
  curtain.setPosition({});
  curtain.alpha = 0.7;
  // The gate must shield the screen also while it is still, or already, transparent.
  hitTestable = curtain.hitTestable = true;
  curtain.tap.set(*this, swallow);
  curtain.wheel.set(*this, swallow);
  // Only a touch that begins well outside closes the gate. The limit is 1245 + 2 * 80 = 1405
  // across, or 702.5 from the centre to each side, so a finger that lands 650 from the centre,
  // just past the board's edge at 622.5, changes nothing. Every touch is answered with true, also
  // when it does nothing.
  curtain.touch.set(*this, [this](const TouchEvent& event) {
    constexpr double reach = boardSize + 2 * outsideMargin;
    const bool outside = !Rect::around({}, {reach, reach}).contains(contentToLocal(event.position));
    if (event.phase == TouchPhase::began && outside) exit();
    return true;
  });
  addPicture(*this, "back", boardSize);
}

void GateBoard::addText(const TextData& text, double textY, double size) {
  add<Text>(TextParams{.text = text.text,
                       .position = {0, textY},
                       .font = "Arial",
                       .fontSize = size + text.sizeOffset("custom1"),
                       .width = textWidth,
                       .align = TextAlign::center,
                       .color = black});
}

void GateBoard::addExitButton() {
  Group& button =
      createObjectGroupWIthDummyArea(addPicture(*this, "exit", 95), {.wRatio = 2.2, .hRatio = 2.2});
  button.setPosition({505, -505});
  addTouchFeedback(button, {.sc = 1.3, .disableTouchesBelow = true});
  button.tap.set(*this, [this](const TapEvent&) {
    exit();
    return true;
  });
}

// The ring is both the highlight and the touch target of its number. It is invisible until
// pressed, so it needs hitTestable to receive the first touch.
void GateBoard::addNumber(int number, Point place, bool correct) {
  Node& ring = addPicture(*this, "circle_select", 165, place);
  ring.setScale(1.02);
  ring.visible = false;
  ring.hitTestable = true;
  ring.touch.set(*this, [this, &ring, correct](const TouchEvent& event) {
    // One press at a time: while pressed_ is set, a second finger on another number is ignored.
    // Only letGo() clears it, so after a wrong number, or a completed hold, no further number can
    // be tried.
    if (event.phase == TouchPhase::began && !pressed_ && !exiting_) {
      pressed_ = ring.visible = true;
      passed_ = correct;
      correct ? hold(ring, event.id) : refuse();
    } else if (event.released() && holder_ == event.id) {
      letGo(ring);
    }
    return true;
  });
  addPicture(*this, std::to_string(number), 90, place);
}

void GateBoard::hold(Node& ring, FingerID finger) {
  holder_ = finger;
  ring.takeFocus(finger);  // The finger may slide off.
  // The hold has passed once this timer fires. Letting go earlier cancels it, and the next press
  // counts from zero again.
  holdTimer_ = platform().timers.after(holdTime, *this, [this] { close(); });
  scaleObj(ring, {.sc = 1.7, .dur = 150ms, .ease = Ease::outQuad});
}

void GateBoard::letGo(Node& ring) {
  holder_.reset();
  holdTimer_.cancel();
  // The question stays open after an early release, so both fields go back to their first state
  // and another number may be pressed.
  pressed_ = passed_ = false;
  ring.releaseFocus();
  scaleObj(ring, {.sc = 1, .dur = 100ms, .func = {ring, [&ring] { ring.visible = false; }}});
}

void GateBoard::refuse() {
  // The shake swings 7 to either side of the present x, and the board closes when it ends. passed_
  // is already false by then.
  moveXLoop(*this, {.value1 = x + 7,
                    .value2 = x - 7,
                    .startValue = LoopEnd::value1,
                    .times = 6,
                    .dur = 30ms,
                    .func = {*this, [this] { close(); }}});
}

void GateBoard::exit() {
  if (std::exchange(exiting_, true)) return;
  // Clearing the answer here makes an exit win over a correct hold, even when the board is already
  // fading after it.
  passed_ = false;
  close();
}

/// A second close restarts the fade, so the gate still answers only once.
void GateBoard::close() {
  // Without a holder, lifting the finger during the fade no longer reaches letGo(), which would
  // turn a passed answer back into false.
  holder_.reset();
  // A second fade to an alpha that is already 0 serves as a wait of 40 ms, so the answer comes
  // about 160 ms after the last call of close().
  const auto pause = [this] {
    gradualAlpha(*this, {.alpha = 0, .dur = 40ms, .func = {*this, [this] { finish(); }}});
  };
  gradualAlpha(*this, {.alpha = 0, .dur = 120ms, .func = {*this, pause}});
}

void GateBoard::finish() {
  if (!returnFunc_) mOut(platform(), "Lock screen has no function to call!");
  returnFunc_(passed_);
  remove();
}

}  // namespace jumblix
