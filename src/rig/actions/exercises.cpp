/*
 * Plays strength exercises, whole or in parts, and boxing. For an exercise, a table gives the
 * clip, its frames and its start; the requested part becomes a frame range, and hand mirroring,
 * footsteps and the crocodile's grip are added to the clip once it has started. When it ends, the
 * pose is held and then the caller is told. Boxing bypasses the table and the held pose, and
 * passes the caller's callbacks straight to its clip.
 */
#include "rig/actions/exercises.hpp"

#include <array>

#include "rig/actions/crocodile_grips.hpp"
#include "rig/actions/held_poses.hpp"
#include "rig/actions/moving.hpp"
#include "rig/view/char_view.hpp"
#include "rig/view/posing.hpp"
#include "rig/voice.hpp"

namespace jumblix {
namespace {

using enum RepAction;

// A row that names no shadow gets `ShadowUse::all`. The clip's name may differ from the action's,
// as it does for the sit-ups, which have two clips.
struct Exercise {
  RepAction action;
  std::string_view clip;
  RepAnimData frames;
  RootStart startX;
  RootStart startY;
  ShadowUse shadow = ShadowUse::all;
};

// clang-format off
constexpr auto exercises = std::to_array<Exercise>({
  {f_balanced_bends,   "f_balanced_bends",   {1, 14, 30}},
  {f_jumping_jacks,    "f_jumping_jacks",    {1, 14, 29}},
  {f_lateral_bends,    "f_lateral_bends",    {1, 46, 94}, 0.0, 0.0},
  {f_lateralLegRaises, "f_lateralLegRaises", {1, 11, 33}, 0.0, 0.0},
  {f_pullups,          "f_pullups",          {1, 14, 36}, 0.0, {},  ShadowUse::none},
  {f_shoulder_press,   "f_shoulder_press",   {1, 15, 30}},
  {s_ball_legRaises,   "s_ball_legRaises",   {1, 15, 30}},
  {s_dips,             "s_dips",             {1, 22, 40}, 0.0},
  {s_lunges,           "s_lunges",           {1, 29, 61}},
  {s_rings,            "s_rings",            {1, 23, 46}, 0.0, 0.0, ShadowUse::none},
  {s_situps,           "s_situps1",          {1, 14, 30}, 0.0, 0.0},
  {s_squats,           "s_squats",           {1, 15, 30}},
});
// clang-format on

constexpr RepAnimData shortPullups{2, 16, 26};
constexpr int boxingStrikeEnd = 18;

const Exercise& exerciseOf(RepAction action) {
  // The result is used unchecked, so a new `RepAction` needs a row in the table before it is
  // played or asked for its frames.
  return *std::ranges::find(exercises, action, &Exercise::action);
}

// With the squats' frames of 1, 15 and 30, the start pose is frame 1 alone, the first half runs
// from 1 to 15 and the second from 16 to 30. Only `range` heeds the caller's own frames and loops.
AnimOptions rangeOf(const RepAnimData& frames, const RepParams& params) {
  switch (params.playPart) {
    case RepPart::startPose: return {.startFr = frames.startFr, .endFr = frames.startFr};
    case RepPart::firstHalf: return {.startFr = frames.startFr, .endFr = frames.halfFr};
    case RepPart::secondHalf: return {.startFr = frames.halfFr + 1, .endFr = frames.endFr};
    case RepPart::range: break;
  }
  return {.startFr = params.startFr, .endFr = params.endFr, .loops = params.loops};
}

void addMirroring(CharView& view, CurAnim& anim, int frame, bool mirrored) {
  anim.addCustomEvent(frame, {view, [&view, mirrored] { mirrorHands(view, mirrored); }});
}

void addFootsteps(CharView& view, CurAnim& anim, const ActionSounds& sounds, int first,
                  int second) {
  // Asked once, as the clip starts: a change of the setting while it plays does not add or remove
  // these steps.
  if (!view.rig.voice.sportSoundsAllowed()) return;
  for (const int frame : {first, second}) {
    anim.addCustomEvent(frame, {view, [sounds] { sounds.playFootstep(); }});
  }
}

void addFrameActions(CharView& view, CurAnim& anim, RepAction action, const RepParams& params) {
  const bool oneFrame = anim.startFr == anim.lastFrame();
  if (action == f_balanced_bends) {
    // A single frame leaves no room for an event on the way, so the hands are set at once.
    if (oneFrame) return mirrorHands(view, false);
    // Halving the last frame serves both halves: the first ends at 14 and mirrors the hands at 7,
    // the second runs from 15 to 30 and turns them back at 15.
    addMirroring(view, anim, anim.lastFrame() / 2, params.playPart == RepPart::firstHalf);
  } else if (action == f_jumping_jacks) {
    if (oneFrame) return mirrorHands(view, false);
    // The first half, up to frame 14, holds the mirroring at 8 and the step at 14; the second
    // holds the turn back at 22 and the step at 29.
    addMirroring(view, anim, 8, true);
    addMirroring(view, anim, 22, false);
    addFootsteps(view, anim, params.sounds, 14, 29);
  } else if (action == s_lunges) {
    addFootsteps(view, anim, params.sounds, 25, 59);
  }
}

}  // namespace

// Two characters have a shorter pull-up, from frame 2 to 26 instead of 1 to 36. Take the frames
// from here rather than from the table, or their halves will not match what `playRepetition`
// plays.
RepAnimData getAnimData(RepAction action, CharID id) {
  const bool pullsShort = action == f_pullups && (id == CharID::char1 || id == CharID::char4);
  return pullsShort ? shortPullups : exerciseOf(action).frames;
}

void playRepetition(CharView& view, RepAction action, const RepParams& params) {
  const Exercise& exercise = exerciseOf(action);
  AnimOptions options = rangeOf(getAnimData(action, view.charID), params);
  options.skipTransition = params.skipTransition;
  options.startX = exercise.startX;
  options.startY = exercise.startY;
  options.shadow = exercise.shadow;
  options.skipHeadY = action == f_lateralLegRaises;
  // Dips that go on from an earlier part start from the current x, so that the body does not jump
  // back to 0. The start pose, whose first and last frames are equal, and the first half keep the
  // table's 0.
  if (action == s_dips && params.playPart != RepPart::firstHalf &&
      options.endFr != options.startFr) {
    options.startX = fromCurrent;
  }
  options.onComplete = {view, [&view, action, params] {
                          // The held pose starts before the caller is told, so that a clip begun
                          // in `onComplete` takes over from it and not the other way round.
                          holdPose(view, action, params);
                          params.onComplete();
                        }};

  // Half of the sit-ups use the second clip, with the same frames and start as the first.
  const bool otherSitup = action == s_situps && view.platform().random.oneIn(2);
  if (CurAnim* anim = view.clips.initAnim(otherSitup ? "s_situps2" : exercise.clip, options)) {
    // Both additions need the running clip, so they are skipped if none has started.
    addFrameActions(view, *anim, action, params);
    if (view.charID == CharID::char4) keepCrocodilesGrip(view, *anim, action);
  }
}

void s_boxing(CharView& view, const BoxingParams& params) {
  AnimOptions options{.loops = params.loops,
                      .skipTransition = true,
                      .startX = 0.0,
                      .shadow = ShadowUse::all,
                      .onComplete = params.onComplete,
                      .onCompleteLoop = params.onCompleteLoop};
  // A strike stops at frame 18 and has no footsteps; the loop sets no end of its own and sounds a
  // step at frames 12 and 24.
  if (params.type != BoxingType::loop) {
    options.endFr = boxingStrikeEnd;
    const bool right = params.type == BoxingType::right;
    view.clips.initAnim(right ? "s_boxing_strike_right" : "s_boxing_strike_left", options);
  } else if (CurAnim* anim = view.clips.initAnim("s_boxing_loop", options)) {
    const auto footstep = sportSound(view, [sounds = params.sounds] { sounds.playFootstep(); });
    for (const int frame : {12, 24}) anim->addCustomEvent(frame, footstep);
  }
}

}  // namespace jumblix
