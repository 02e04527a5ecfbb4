#pragma once

#include <array>

#include "platform/core/geometry.hpp"
#include "platform/core/time.hpp"

namespace jumblix {

/// The foods of the home screen's scenery that take touches.
enum class HiddenArea { orange, banana, watermelon, carrot };

struct HiddenAreaPlace {
  HiddenArea id;
  Point centre;
  Size size;
};

inline constexpr std::array<HiddenAreaPlace, 4> hiddenAreas{{
    {HiddenArea::orange, {124, 600}, {250, 250}},
    {HiddenArea::banana, {745, 1150}, {320, 280}},
    {HiddenArea::watermelon, {1590, 790}, {310, 270}},
    {HiddenArea::carrot, {1815, 1075}, {330, 250}},
}};

/// Touching these in turn, without dawdling, opens every sport.
inline constexpr std::array unlockAllSequence{HiddenArea::carrot,     HiddenArea::orange,
                                              HiddenArea::watermelon, HiddenArea::banana,
                                              HiddenArea::orange,     HiddenArea::watermelon};

/// How far the sequence has come in one visit of the home screen.
class HiddenSequence {
public:
  /// Answers true for the touch that completes it. A touch that breaks it starts nothing.
  bool touch(HiddenArea area, Millis now);

private:
  std::size_t matched_ = 0;
  Millis lastMatch_{};
};

}  // namespace jumblix
