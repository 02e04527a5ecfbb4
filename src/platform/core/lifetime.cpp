/*
 * Ends callbacks through flags shared with their owners and tasks.
 */
#include "platform/core/lifetime.hpp"

#include <utility>

namespace jumblix {

Lifetime::Lifetime() : alive_(std::make_shared<bool>(true)) {}

Lifetime::~Lifetime() {
  end();
}

void Lifetime::end() {
  *alive_ = false;
}

void Lifetime::renew() {
  // Earlier owners still hold the old flag, so it must turn false before a new one takes its
  // place.
  end();
  alive_ = std::make_shared<bool>(true);
}

Task::Task(Owner owner) : state_(std::make_shared<State>(State{std::move(owner)})) {}

void Task::cancel() const {
  if (state_) state_->over = true;
}

void Task::replaceWith(Task next) {
  cancel();
  *this = std::move(next);
}

}  // namespace jumblix
