/*
 * Covers the screen with a slightly larger rectangle whose alpha is faded or set at once.
 */
#include "foundation/widgets/curtain.hpp"

#include "foundation/screen_dims.hpp"
#include "foundation/touch/listeners.hpp"
#include "foundation/tweens/tweens.hpp"

namespace jumblix {
namespace {

constexpr double overhang = 10;

}  // namespace

// The size is set in the body, since platform() can be asked only once the base exists.
Curtain::Curtain(Birth birth, Color color) : Rectangle(birth, {halfW, halfH}, {}) {
  const ScreenDims screen(platform().device);
  size_ = {screen.screenW + overhang, screen.screenH + overhang};
  fill = color;
  alpha = 0;
  addDummyTouchTap(*this);
}

void Curtain::fadeTo(double target, const CurtainFade& fade) {
  if (fade.instant) {
    // A fade still running or waiting would otherwise overwrite the alpha set here.
    cancelTrans(*this, Slot::alpha);
    alpha = target;
    return;
  }
  gradualAlpha(*this, {.alpha = target,
                       .dur = fade.dur,
                       .del = fade.delay,
                       .start = fade.onStart,
                       .func = fade.onComplete});
}

}  // namespace jumblix
