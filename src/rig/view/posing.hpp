#pragma once

#include <optional>

#include "platform/core/time.hpp"
#include "platform/time/easing.hpp"
#include "rig/view/skeleton.hpp"

// Posing a view directly, outside a clip or under it.

namespace jumblix {

class CharView;

/// With a duration, even 0, the list is tweened. Without a target it stops where it is.
struct ListRotation {
  std::optional<double> rot;
  std::optional<Millis> dur;
  Millis del = 0ms;
  Callback<> onComplete;
  Ease ease = Ease::linear;
};

struct ListMove {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<Millis> dur;
  Millis del = 0ms;
  Callback<> onComplete;
};

/// The angle is held within the view's limits, and then within those of its vars.
void rotateList(CharView& view, PartList list, ListRotation rotation);
/// The same for a lower arm.
void rotateArmBot(CharView& view, Limb limb, ListRotation rotation);
void moveList(CharView& view, PartList list, const ListMove& move);

/// For any groups, and without limits.
void rotateGroups(const GroupList& groups, const ListRotation& rotation);
void moveGroups(const GroupList& groups, const ListMove& move);

/// The targets of these two are offsets from the rest position.
void moveWholeArm(CharView& view, Limb limb, ListMove offset);
void moveArmBotY(CharView& view, Limb limb, double offset);

/// Mirrored hands show their other side.
void mirrorHands(CharView& view, bool mirrored);

/// `absc`, by which clips and motions multiply their distances, is the scale unless given.
void scaleCharacter(CharView& view, double sc, std::optional<double> absc = {});

/// Freezes the rig where it stands. The wobble of a size change runs on.
void stopAllCharTransitions(CharView& view);
/// The rest pose. It also hides the shadow.
void resetPosture(CharView& view);

}  // namespace jumblix
