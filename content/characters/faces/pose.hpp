#pragma once

namespace jumblix::content {

/// One expression, for any character and view. Values run from 0 to 1, or from -1 where they have
/// two directions; positive is then up for lifts, and the viewer's right or down for places.
struct Pose {
  double lid = 0;      ///< 1 shuts the eyes; below 0 they are wide.
  double lidTilt = 0;  ///< 1 is cross, -1 sad.
  double squint = 0;   ///< Raises the lower lids.
  double wink = 0;     ///< Screws up the far eye alone.
  double joy = 0;      ///< Shut eyes arch upwards.
  double scrunch = 0;  ///< Shut eyes are screwed up.
  double gazeX = 0;
  double gazeY = 0;
  double dilate = 0;  ///< Larger, shining irises; below 0, smaller ones.
  double hearts = 0;  ///< In place of the irises.

  double browLift = 0;
  double browTilt = 0;  ///< 1 is cross, -1 worried.
  double browSkew = 0;  ///< Lifts the near brow and lowers the far one.

  double width = 0.8;  ///< Of the mouth.
  double open = 0;
  double curve = 0;  ///< 1 smiles, -1 pouts.
  double pucker = 0;
  double skew = 0;   ///< Lifts the right corner and lowers the left.
  double shift = 0;  ///< Moves the mouth sideways.
  double wobble = 0;
  double teeth = 0;   ///< The upper row.
  double clench = 0;  ///< Both rows, shut.
  double tongue = 0;  ///< How far it hangs out.
  double lick = 0;    ///< How far it reaches over the upper lip.
  double tongueX = 0;

  double blush = 0;
  double puff = 0;
  double heat = 0;
  double nausea = 0;
  double sweat = 0;
  double tears = 0;
  double drool = 0;

  friend bool operator==(const Pose&, const Pose&) = default;
};

/// The pose `step` of `steps` along the way. The way back gives exactly the same poses.
Pose between(const Pose& from, const Pose& to, int step, int steps);

/// Who draws the irises of a frame.
enum class Irises {
  own,
  loose,   ///< The game's eye layer does, so the eyes are left white and wide enough for it.
  either,  ///< Shown both ways: its own lie where the eye layer's white discs hide them.
};

}  // namespace jumblix::content
