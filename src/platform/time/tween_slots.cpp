/*
 * Keeps tweens under slots, with at most one task stored for each, since hold() cancels and erases
 * the old one before it stores the new.
 */
#include "platform/time/tween_slots.hpp"

#include <algorithm>

namespace jumblix {

void TweenSlots::hold(Slot slot, Task tween) {
  if (slot == Slot::none) return;
  cancel(slot);
  held_.emplace_back(slot, std::move(tween));
}

bool TweenSlots::busy(Slot slot) const {
  return std::ranges::any_of(
      held_, [slot](const auto& held) { return held.first == slot && held.second.pending(); });
}

void TweenSlots::cancel(Slot slot) {
  for (const auto& [place, tween] : held_) {
    if (place == slot) tween.cancel();
  }
  std::erase_if(held_, [slot](const auto& held) { return held.first == slot; });
}

// Cancelled tasks stay in the list, where busy() passes over them as no longer pending.
void TweenSlots::cancelAll(std::initializer_list<Slot> keep) {
  for (const auto& [place, tween] : held_) {
    if (std::ranges::find(keep, place) == keep.end()) tween.cancel();
  }
}

}  // namespace jumblix
