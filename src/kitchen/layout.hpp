#pragma once

#include "foundation/screen_dims.hpp"

namespace jumblix::kitchen {

/// The character's holder. It lies far below the screen, as the pivot about which tricks swing.
inline constexpr Point charHome{halfW - 100, 2400};

/// How much larger than in the fridge a food is in the room.
inline constexpr double zoomOnPick = 1.2;

inline constexpr double fridgeWidth = 688;

/// The few measures from which the room is laid out.
struct Layout {
  explicit Layout(const ScreenDims& screen)
      : visible(screen.visibleArea()),
        floor(screen.botEdge),
        canHideFridge(screen.screenW <= 2660),
        wideShift(canHideFridge ? 0 : 80),
        centerX(halfW - wideShift) {}

  Rect visible;
  double floor;        ///< What the furniture stands on.
  bool canHideFridge;  ///< On a wide screen there is room for it beside the appliances.
  double wideShift;    ///< How far those then move to the left.
  double centerX;
};

}  // namespace jumblix::kitchen
