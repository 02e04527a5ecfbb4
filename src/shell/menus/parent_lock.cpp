/*
 * Draws the numbers for a gate and opens it as a board, whose handle tells from then on whether a
 * gate is open.
 */
#include "shell/menus/parent_lock.hpp"

#include "foundation/services.hpp"
#include "platform/core/random.hpp"
#include "platform/input/touch_router.hpp"
#include "platform/time/clock.hpp"
#include "shell/menus/gate_board.hpp"

namespace jumblix {

bool ParentLock::show(Group& groupToInsert, Callback<void(bool passed)> returnFunc) {
  services_.random.reseed(services_.clock.unixTime());
  if (isOpen()) return false;

  services_.random.shuffle(numbers_);
  GateQuestion question;
  // The first six of nine shuffled digits are all different, so the target fits one place only.
  // With 7, 2, 9, 4, 1, 5 and target 4, the instruction is the text "press 4".
  std::copy_n(numbers_.begin(), question.numbers.size(), question.numbers.begin());
  question.target = services_.random.pick(question.numbers);
  question.title = language_.getString("grown-up");
  question.instruction = language_.getString("press " + std::to_string(question.target));

  services_.touches.cancelAll();  // A finger that is down already would get past its curtain.
  gate_ = groupToInsert.add<GateBoard>(services_, question, std::move(returnFunc));
  return true;
}

void ParentLock::onExitTouched() {
  if (gate_) gate_->exit();
}

}  // namespace jumblix
