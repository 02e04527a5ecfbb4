/*
 * Plays the idle clip that fits the room and the view, and starts it again from its own
 * completion, so the loop lasts until another clip takes over. Unless it is told to leave the face
 * alone, each cycle also sets the face to rest.
 */
#include "rig/actions/idle.hpp"

#include "rig/view/char_view.hpp"
#include "rig/view/posing.hpp"

namespace jumblix {
namespace {

std::string_view idleClipOf(const CharView& view) {
  if (view.room() == RoomID::kitchen) return "f_idle1";
  return view.side == Posture::front ? "dress_idle1" : "s_idle";
}

// The start frame and the transition count for one cycle only, and SkipFace::first turns into no,
// so the second cycle rests the face.
IdleParams nextCycle(const IdleParams& params) {
  return {.skipFace = params.skipFace == SkipFace::first ? SkipFace::no : params.skipFace,
          .join = params.join,
          .startY = params.startY,
          .onCompleteLoop = params.onCompleteLoop};
}

void startIdleClip(CharView& view, const IdleParams& params) {
  AnimOptions options{
      .startFr = params.startFr,
      .skipTransition = params.skipTransition,
      .transDur = params.transDur,
      .onComplete = {view, [&view, next = nextCycle(params)] { fs_idle(view, next); }},
      .onCompleteLoop = params.onCompleteLoop};

  // The dressing room's clips all stand a little off the origin, and its idle has to match them.
  if (view.room() != RoomID::dressing || view.side != Posture::front) {
    options.startX = options.startY = 0.0;
  }
  // Comes after the zeroing above, so that a caller's height wins.
  if (params.startY) options.startY = *params.startY;

  const std::string_view clip = idleClipOf(view);
  if (params.join && view.getClipId() == clip) {
    // From frame 10 it goes on at 11. On the last frame, say 40, it takes 39, which leaves a frame
    // to play.
    options.startFr = std::min(view.curAnim()->frame + 1, view.curAnim()->lastFrame() - 1);
    options.transDur = defaultTransDur;
  }
  if (CurAnim* anim = view.clips.initAnim(clip, std::move(options))) anim->globId = "idle";
}

}  // namespace

void fs_idle(CharView& view, const IdleParams& params) {
  // Undoes the mirroring that a clip such as the burn may have left on.
  mirrorHands(view, false);
  startIdleClip(view, params);
  if (params.skipFace != SkipFace::no || view.room() == RoomID::sports) return;

  if (view.hasFace() && !view.face().eyes().eyesAreActive()) view.face().look();
  view.setFace();
}

void idleBody(CharView& view) {
  fs_idle(view, {.skipFace = SkipFace::always, .join = true});
}

void returnToIdle(CharView& view) {
  fs_idle(view, {.join = true});
}

}  // namespace jumblix
