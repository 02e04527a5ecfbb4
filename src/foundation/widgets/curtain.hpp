#pragma once

#include "platform/core/time.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix {

struct CurtainFade {
  bool instant = false;  ///< Then neither hook runs.
  Millis dur = 500ms;
  Millis delay = 0ms;
  Callback<> onStart;
  Callback<> onComplete;
};

/// Covers the screen and, unless it is wholly open as it is at first, takes every touch.
class Curtain : public Rectangle {
public:
  Curtain(Birth birth, Color color);

  void showContent(const CurtainFade& fade = {}) { fadeTo(0, fade); }
  void hideContent(const CurtainFade& fade = {}) { fadeTo(1, fade); }

private:
  void fadeTo(double target, const CurtainFade& fade);
};

inline Curtain& createHideCurtain(Group& insertTo, Color color = black) {
  return insertTo.add<Curtain>(color);
}

}  // namespace jumblix
