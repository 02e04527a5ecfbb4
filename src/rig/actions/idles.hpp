#pragma once

#include <functional>
#include <optional>

#include "platform/core/time.hpp"
#include "rig/view/skeleton.hpp"

namespace jumblix {
class CharView;
}

// Small motions that keep a held pose alive. Each swings about the pose in which it finds its part,
// with fresh random values every cycle, until a clip or a reset takes the part's tween slot.
namespace jumblix::idles {

/// What is left out is the motion's own choice, which it makes anew for every cycle.
struct SwayParams {
  std::optional<double> initRot;  ///< The rest angle, in place of the part's present one.
  std::optional<double> rot;      ///< How far from it the part goes first.
  double rot2 = 0;                ///< Legs and feet: the other end of the swing.
  std::optional<Millis> dur;      ///< Of one move.
  std::optional<Millis> del;
  std::optional<int> times;  ///< Legs and feet: the moves of one cycle.
  bool skipRecall = false;   ///< One cycle only.
  Callback<> onComplete;     ///< After every cycle.
};

void arm(CharView& view, Limb limb, const SwayParams& params = {});
/// Both arms, by so many degrees away from the body.
void arms(CharView& view, double rot);
void leg(CharView& view, Limb limb, const SwayParams& params = {});
void foot(CharView& view, Limb limb, const SwayParams& params = {});

// Shakes are the tremble of a strain, and set in after the pose has been held for a while.
void armShake(CharView& view, Limb limb, const SwayParams& params = {});
void legShake(CharView& view, Limb limb, const SwayParams& params = {});
void bodyGrOutShakeVertical(CharView& view);

struct NodParams {
  struct Range {
    int low;
    int high;
  };
  std::optional<double> initRot;  ///< In place of the present angles of head and neck.
  std::optional<Range> head;      ///< By how many degrees.
  std::optional<Range> neck;
  bool skipReverse = false;  ///< Forwards only.
};
void headNeckGr(CharView& view, const NodParams& params = {});

/// To either side: by up to a degree, unless given.
void bodyGrOut(CharView& view, std::optional<double> rot = {}, Millis dur = 500ms);

// The whole figure.
void tremble(CharView& view);
void sway(CharView& view);
void bob(CharView& view);

/// One cycle of a motion. `next` starts the following one.
using Cycle = std::function<void(bool first, const Callback<>& next)>;
void repeat(CharView& view, const Cycle& cycle, bool first = true);

}  // namespace jumblix::idles
