/*
 * Puts one frame of a clip on the rig. PoseApplier goes through the tracks for root, shadow,
 * trunk, head and limbs, and one optional duration decides whether values are set at once or
 * tweened. On running frames a missing key leaves its part as it stands, which is why values
 * travel as optionals. applyFrame works without a duration; startTransition works with one and
 * reports the arrival.
 */
#include "rig/clips/pose_applier.hpp"

#include "foundation/maths/angles.hpp"
#include "foundation/maths/axis.hpp"
#include "foundation/tweens/tweens.hpp"
#include "rig/view/char_view.hpp"
#include "rig/view/posing.hpp"

namespace jumblix {
namespace {

/// Exactly 180 stays, so that a raised arm does not swing through the body.
double withinHalfTurn(double angle) {
  return std::abs(angle) > fullTurn / 2 ? neutralizeRotationSimple(angle) : angle;
}

std::optional<double> times(std::optional<double> value, double factor) {
  return value ? std::optional(*value * factor) : std::nullopt;
}

/// One pose of a play on its view: at once, or tweened when there is a duration.
class PoseApplier {
public:
  PoseApplier(CharView& view, const CurAnim& anim, std::optional<Millis> dur)
      : view_(view), anim_(anim), dur_(dur) {}

  void apply() const {
    if (const Keyframe* key = keyOf(TrackId::root)) poseRoot(*key);
    if (const Keyframe* key = keyOf(TrackId::shadow)) poseShadow(*key);
    poseTrunk();
    if (const Keyframe* key = keyOf(TrackId::headGr)) poseHead(*key);
    for (const Limb limb : bothLimbs) {
      poseArm(limb);
      poseLeg(limb);
    }
  }

private:
  // A pass may start in a gap of a track, and must still set every part.
  const Keyframe* keyOf(TrackId id) const {
    // With keys at 1 and 9 and a start at 5, frame 5 takes key 1, frames 6 to 8 change nothing and
    // frame 9 takes its own key.
    const AnimTrack& track = anim_.clip.track(id);
    return anim_.frame == anim_.startFr ? findPrevAvailableFrame(track, anim_.frame)
                                        : findFrame(track, anim_.frame);
  }

  void poseRoot(const Keyframe& key) const {
    moveRoot(Axis::x, anim_.useXPos, key.x, anim_.charOffX);
    if (!dur_ || !anim_.yOverridesStartTrans)
      moveRoot(Axis::y, anim_.useYPos, key.y, anim_.charOffY);
    // For the transition this turn is tweened in startTransition, where it also carries the
    // completion.
    if (!dur_ && key.rot) view_.parts.inside->rotation = *key.rot;
  }

  void moveRoot(Axis axis, RootUse use, std::optional<double> key, double offset) const {
    const bool isX = axis == Axis::x;
    if (use == RootUse::none || !key) {
      // A transition stops earlier moves along an axis that the clip does not set, on both the
      // view and the inner group; otherwise they could run on into the clip.
      if (!dur_) return;
      cancelTrans(view_, isX ? Slot::moveX : Slot::moveY);
      cancelTrans(*view_.parts.inside, isX ? Slot::moveX : Slot::moveY);
      return;
    }
    const bool onChar = use == RootUse::onChar;
    Group& target = onChar ? static_cast<Group&>(view_) : *view_.parts.inside;
    // Key 10 with offset 100 lands at 110 in the inner group, but at 105 on a view with an
    // absolute scale of 0.5: the offset itself is not scaled.
    const double place = *key * (onChar ? view_.absc : 1) + offset;
    if (dur_) {
      moveXY(target,
             isX ? TweenParams{.x = place, .dur = dur_} : TweenParams{.y = place, .dur = dur_});
    } else {
      (isX ? target.x : target.y) = place;
    }
  }

  void poseShadow(const Keyframe& key) const {
    if (anim_.shadow == ShadowUse::none) return;
    Node& image = view_.shadow().inside();
    const auto x = anim_.shadow == ShadowUse::all ? key.x : std::nullopt;
    std::optional<double> xSc;
    std::optional<double> ySc;
    if (!anim_.skipShadowScale) {
      // Keys are relative to the character's size: 1.2 at scale 0.5 and ratio 0.8 gives 0.48.
      xSc = times(key.xSc, view_.xScale * view_.vars.shadowXScRatio);
      ySc = times(key.ySc, view_.yScale * view_.vars.shadowYScRatio);
    }
    if (dur_) {
      if (x) moveXY(image, {.x = x, .dur = dur_});
      scaleObj(image, {.xSc = xSc, .ySc = ySc, .dur = dur_});
      gradualAlpha(image, {.alpha = key.alpha, .dur = dur_});
      return;
    }
    image.x = x.value_or(image.x);
    image.xScale = xSc.value_or(image.xScale);
    image.yScale = ySc.value_or(image.yScale);
    image.alpha = key.alpha.value_or(image.alpha);
  }

  void poseTrunk() const {
    if (const Keyframe* key = keyOf(TrackId::pelvisGr)) {
      moveList(view_, PartList::bodyGrOut, {.x = key->x, .y = key->y, .dur = dur_});
      rotateList(view_, PartList::bodyGrOut, {.rot = key->rot, .dur = dur_});
    }
    if (const Keyframe* key = keyOf(TrackId::bodyGr)) {
      rotateList(view_, PartList::bodyGr, {.rot = key->rot, .dur = dur_});
    }
    if (const Keyframe* key = keyOf(TrackId::headNeckGr)) {
      rotateList(view_, PartList::headNeckGr, {.rot = key->rot, .dur = dur_});
    }
  }

  void poseHead(const Keyframe& key) const {
    if (key.rot && !anim_.skipHeadRot) {
      rotateList(view_, PartList::headGr, {.rot = key.rot, .dur = dur_});
    }
    ListMove lift{.dur = dur_};
    // dy counts from the head's neutral height and not from where it is now, so successive frames
    // do not add up: neutral -40 and dy 3 give -37.
    if (key.dy && !anim_.skipHeadY) lift.y = view_.parts.headGr->neutralY + *key.dy;
    moveList(view_, PartList::headGr, lift);
  }

  /// Before a tween the groups are taken into the target's turn, so that they never spin.
  std::optional<ListRotation> turnOf(TrackId track, const GroupList& groups) const {
    const Keyframe* key = keyOf(track);
    if (!key || !key->rot) return std::nullopt;
    const double target = withinHalfTurn(*key->rot);
    // A group at 350 bound for 10 has to stand at -10 first, to travel 20 degrees and not 340. The
    // whole list takes the angle worked out from its front group, so it must not be empty.
    if (dur_) rotateGroups(groups, {.rot = relativeRot(groups.front()->rotation, target)});
    return ListRotation{.rot = target, .dur = dur_};
  }

  void poseArm(Limb limb) const {
    const LimbTracks tracks = armTracks(static_cast<int>(limb));
    const Arm& arm = view_.parts.arms[limb];
    if (const auto turn = turnOf(tracks.whole, view_.parts.list(armList(limb)))) {
      rotateList(view_, armList(limb), *turn);
    }
    if (const auto turn = turnOf(tracks.botGr, {arm.botGr})) rotateArmBot(view_, limb, *turn);
    turnFreely(tracks.tip, arm.handGr);
  }

  void poseLeg(Limb limb) const {
    const LimbTracks tracks = legTracks(static_cast<int>(limb));
    const Leg& leg = view_.parts.legs[limb];
    turnFreely(tracks.whole, leg.whole);
    turnFreely(tracks.botGr, leg.botGr);
    turnFreely(tracks.tip, leg.footGr);
    // Looked up apart from the turn, since a key may hold a place and no rotation.
    if (const Keyframe* key = keyOf(tracks.whole)) {
      moveGroups({leg.whole}, {.x = key->x, .y = key->y, .dur = dur_});
    }
  }

  void turnFreely(TrackId track, const Handle<RigJoint>& joint) const {
    if (const auto turn = turnOf(track, {joint})) rotateGroups({joint}, *turn);
  }

  CharView& view_;
  const CurAnim& anim_;
  std::optional<Millis> dur_;
};

}  // namespace

void applyFrame(CharView& view, const CurAnim& anim) {
  PoseApplier(view, anim, std::nullopt).apply();
}

void startTransition(CharView& view, const CurAnim& anim, Callback<> onArrived) {
  PoseApplier(view, anim, anim.transDur).apply();

  // The root's turn runs its full time even when it has nothing to change, so it keeps the time.
  const Keyframe* root = findPrevAvailableFrame(anim.clip.track(TrackId::root), anim.frame);
  // It has the same duration as the part tweens and starts after them, so the arrival is reported
  // when they are due to be done.
  rotateObj(
      *view.parts.inside,
      {.rot = root ? root->rot : std::nullopt, .dur = anim.transDur, .func = std::move(onArrived)});
}

}  // namespace jumblix
