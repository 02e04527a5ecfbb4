#pragma once

#include <optional>

#include "characters/ids.hpp"
#include "rig/actions/action_sounds.hpp"
#include "rig/clips/cur_anim.hpp"

namespace jumblix {

class CharView;

/// The repetition actions, named after their clips: f_ for the front view, s_ for the side view.
enum class RepAction {
  f_balanced_bends,
  f_jumping_jacks,
  f_lateral_bends,
  f_lateralLegRaises,
  f_pullups,
  f_shoulder_press,
  s_ball_legRaises,
  s_dips,
  s_lunges,
  s_rings,
  s_situps,
  s_squats,
};

/// The first half of a repetition runs to halfFr, and the second from the frame after it.
struct RepAnimData {
  int startFr;
  int halfFr;
  int endFr;
};

RepAnimData getAnimData(RepAction action, CharID id);

enum class RepPart {
  startPose,  ///< The first frame alone.
  firstHalf,
  secondHalf,
  range,  ///< As startFr, endFr and loops say.
};

struct RepParams {
  RepPart playPart = RepPart::startPose;
  bool skipTransition = true;
  bool firstTime = false;  ///< The legs of the dips go on swinging slowly.
  ActionSounds sounds;     ///< With the footsteps.
  int startFr = 1;
  std::optional<int> endFr;
  int loops = 1;
  Callback<> onComplete;
};

/// Plays a part of the exercise, and then keeps the held pose alive until the next clip.
void playRepetition(CharView& view, RepAction action, const RepParams& params = {});

enum class BoxingType { loop, right, left };

struct BoxingParams {
  BoxingType type = BoxingType::loop;
  int loops = 1;
  ActionSounds sounds;  ///< With the footsteps.
  Callback<> onComplete;
  Callback<> onCompleteLoop;
};

void s_boxing(CharView& view, const BoxingParams& params = {});

}  // namespace jumblix
