#pragma once

#include <optional>

#include "platform/core/time.hpp"
#include "rig/view/skeleton.hpp"

namespace jumblix {
class CharView;
}

// Small motions that keep a held pose alive. Each swings about the pose in which it finds its part,
// with fresh random values every cycle, until a clip or a reset takes the part's tween slot.
namespace jumblix::idles {

/// A slow sway, by that many degrees; without a number, by up to 2.5 either way.
void arm(CharView& view, Limb limb, std::optional<double> rot = {});
/// Both arms, away from the body.
void arms(CharView& view, double rot);

// Shakes are the tremble of a strain, and set in after the pose has been held for a while.
void armShake(CharView& view, Limb limb);
void legShake(CharView& view, Limb limb);
void bodyGrOutShakeVertical(CharView& view);

/// The legs of one who hangs from a bar: they swing, or swing once and then tremble.
void legsSwing(CharView& view);
void legsSwingThenShake(CharView& view);
/// The same two for one who is propped up on the arms.
void legsDangle(CharView& view);
void legsDangleThenShake(CharView& view);

void foot(CharView& view, Limb limb);

struct NodParams {
  struct Range {
    int low;
    int high;
  };
  std::optional<double> initRot;  ///< In place of the present angles of head and neck.
  /// With these it nods forwards only, by so many degrees.
  std::optional<Range> head;
  std::optional<Range> neck;
};
void headNeckGr(CharView& view, const NodParams& params = {});

void bodyGrOut(CharView& view);

// The whole figure.
void tremble(CharView& view);
void sway(CharView& view);
void bob(CharView& view);

}  // namespace jumblix::idles
