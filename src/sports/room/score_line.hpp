#pragma once

#include <optional>

#include "platform/display/group.hpp"
#include "sports/kit/performance_text.hpp"
#include "sports/sport_module.hpp"

namespace jumblix {
class SheetInfo;
}

namespace jumblix::sports {

/// The top line of the end pop-up: a stopwatch, and the time or the count beside it.
class ScoreLine {
public:
  ScoreLine(const Services& services, Group& card, const SheetInfo& sheet);

  void show(const SportResult& result, Point iconPlace);
  void clear() { counter_.reset(); }

private:
  void showTime(Millis time);
  void showReps(Reps reps);

  const Services& services_;
  Handle<Group> card_;
  Handle<Node> icon_;
  std::optional<PerformanceText> counter_;
};

}  // namespace jumblix::sports
