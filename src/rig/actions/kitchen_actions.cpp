/*
 * Plays the kitchen reactions by starting a body clip and a facial expression side by side, then
 * returning the view to the idle loop. The two can differ in length, so each action hangs the
 * caller's completion on one of them and chooses an idle restart that does not cut off the other.
 * Reactions with several variants draw them from bags kept in the view's vars. Steam after a burn
 * is a separate emitter that fades and removes itself.
 */
#include "rig/actions/kitchen_actions.hpp"

#include <algorithm>
#include <array>

#include "foundation/tweens/tweens.hpp"
#include "platform/particles/emitter.hpp"
#include "rig/actions/idle.hpp"
#include "rig/view/char_view.hpp"
#include "rig/view/posing.hpp"

namespace jumblix {
namespace {

struct ClipAndFace {
  std::string_view clip;
  Expr face;
};

// Repeated entries weigh more: the first clip comes up in four of six, and the smile and the oh in
// one each.
constexpr std::array<ClipAndFace, 6> likePool{{{"kitchen_like1", Expr::like},
                                               {"kitchen_like2", Expr::like2},
                                               {"kitchen_like1", Expr::like},
                                               {"kitchen_like2", Expr::like2},
                                               {"kitchen_like1", Expr::smile},
                                               {"kitchen_like1", Expr::oh}}};
constexpr std::array<ClipAndFace, 2> dislikePool{
    {{"kitchen_dislike1", Expr::dislike}, {"kitchen_dislike2", Expr::dislike2}}};
constexpr std::string_view refuseClip1 = "kitchen_refuse1";
constexpr std::string_view refuseClip2 = "kitchen_refuse2";
constexpr std::array refusePool{refuseClip1, refuseClip1, refuseClip2};
constexpr std::array neutralPool{Expr::neutral, Expr::neutral2, Expr::meh};

constexpr int steamFrame = 3;
constexpr int handsDownFrame = 25;
constexpr PerCharacter<double> steamOffsets{-50, -20, 40, 0, 0, 0};

/// Mostly from the bag, and now and then at large, so that the order cannot be learnt.
template <class Entry, std::size_t Count>
Entry choose(CharView& view, const std::array<Entry, Count>& pool, CharVars::Bag& bag,
             int atLargeOneIn = 4) {
  constexpr int count = static_cast<int>(Count);
  // The bag is made on first use and stays with the view, so draws carry on from one action to the
  // next.
  if (!bag) bag = createRandomTable(view.platform(), count);
  Random& random = view.platform().random;
  if (random.oneIn(atLargeOneIn)) return random.pick(pool);
  // An empty bag gives 0, and one filled for another pool could give more than this one holds.
  return pool[std::clamp(bag->giveRandomValue(), 1, count) - 1];
}

/// A completion that hands the view to the idle loop, unless there are no parameters for that, and
/// then tells the caller.
Callback<> thenIdle(CharView& view, std::optional<IdleParams> idle, Callback<> onComplete = {}) {
  return {view, [&view, idle = std::move(idle), onComplete = std::move(onComplete)] {
            // The idle loop starts first, so that an action begun in onComplete replaces it. The
            // other way round, the idle would wipe out that action.
            if (idle) fs_idle(view, *idle);
            onComplete();
          }};
}

// The ways back to idle. A restart plays the idle clip from its beginning, and a rejoin carries on
// if it is already running. The plain ones rest the face at once, the Body ones never touch it,
// and LeavingFace spares it for the first cycle only.
const IdleParams restart;
const IdleParams restartBody{.skipFace = SkipFace::always};
const IdleParams restartLeavingFace{.skipFace = SkipFace::first};
const IdleParams rejoin{.join = true};
const IdleParams rejoinBody{.skipFace = SkipFace::always, .join = true};

std::optional<IdleParams> unless(bool skipIdle, const IdleParams& idle) {
  return skipIdle ? std::nullopt : std::optional(idle);
}

CurAnim* playClip(CharView& view, std::string_view id, Callback<> onComplete = {}) {
  return view.clips.initAnim(id,
                             {.startX = 0.0, .startY = 0.0, .onComplete = std::move(onComplete)});
}

// The idle runs with the face left alone, so a new cycle cannot cut the expression short. Once the
// expression ends, rejoining rests the face without a jump in the body.
void showOverIdleBody(CharView& view, Expr expr, const Callback<>& onComplete) {
  idleBody(view);
  view.setFace({.seq = expr, .onComplete = thenIdle(view, rejoin, onComplete)});
}

// How long the steam stays in full before it fades. For char8 the trick makes no difference.
Millis steamTime(CharID id, bool willDoTrick) {
  if (id == CharID::char8) return 800ms;
  return willDoTrick ? 3700ms : 1400ms;
}

void startSteam(CharView& view, bool willDoTrick) {
  auto& steam = view.add<Emitter>("kitchen/em_steam_burn.json");
  steam.leaveParticlesIn(view);
  steam.y = view.vars.mouthY + steamOffsets[charIndex(view.charID)];
  view.vars.burnEmitter = steam;
  // Drops the entries whose emitter is already gone, or the list would grow with every burn.
  std::erase_if(view.vars.allSteam, [](const Owned<Node>& earlier) { return !earlier; });
  view.vars.allSteam.emplace_back(steam);

  // Without a trick the emitter usually goes after 1400 + 800 = 2200ms, and with one after 4500ms.
  // The callback belongs to the emitter it removes.
  gradualAlpha(steam, {.alpha = 0,
                       .dur = 800ms,
                       .del = steamTime(view.charID, willDoTrick),
                       .func = {steam, [&steam] { steam.remove(); }}});
  if (view.charID == CharID::char7 && willDoTrick) {
    // Falls within the 3700ms before the fade, so the steam is still in full view as it shifts.
    moveXY(steam, {.y = steam.y + 30, .dur = 100ms, .del = 2800ms});
  }
}

}  // namespace

void k_chew(CharView& view, const ChewParams& params) {
  const bool isShort =
      params.type ? params.type == ChewType::shortChew : view.platform().random.oneIn(2);
  // The caller's completion hangs on the face, whose length depends on the kind of chew. The end
  // of the clip must therefore leave the face alone.
  if (CurAnim* anim = playClip(view, "kitchen_chew", thenIdle(view, restartBody))) {
    anim->skipHeadRot = params.skipHeadRot;
  }
  view.setFace(
      {.seq = isShort ? Expr::chewShort : Expr::chewLong, .onComplete = params.onComplete});
}

// Clip and face may end in either order. Both ways back spare the face, so the mouth stays open
// until another action, and the face's end rejoins the idle so as not to restart one that is
// running.
void k_openMouth(CharView& view, const OpenMouthParams& params) {
  playClip(view, "kitchen_open_mouth", thenIdle(view, restartBody));
  view.setFace({.seq = Expr::openMouth,
                .onComplete = thenIdle(view, rejoinBody, params.onComplete),
                .exprUniqueId = params.exprUniqueId});
}

void k_closeMouth(CharView& view, const ReactionParams& params) {
  if (params.skipBody) return showOverIdleBody(view, Expr::closeMouth, params.onComplete);
  playClip(view, "kitchen_open_mouth", thenIdle(view, restartBody));  // The body does the same.
  view.setFace({.seq = Expr::closeMouth, .onComplete = thenIdle(view, rejoin, params.onComplete)});
}

void k_like(CharView& view, const ReactionParams& params) {
  // Drawn before skipBody is looked at, so a reaction of the face alone uses up a turn of the bag
  // as well.
  const auto [clip, face] = choose(view, likePool, view.vars.randTableLike);
  if (params.skipBody) return showOverIdleBody(view, face, params.onComplete);
  // Here the clip decides when the action is complete. The face may outlast it, and is spared
  // until the first idle cycle is over.
  playClip(
      view, clip,
      thenIdle(view, IdleParams{.skipFace = SkipFace::first, .join = true}, params.onComplete));
  view.setFace({.seq = face});
}

void k_dislike(CharView& view, const DislikeParams& params) {
  auto [clip, face] = choose(view, dislikePool, view.vars.randTableDislike);
  if (params.faceWithReturn) {
    // The face is a copy of the pool's entry, so the change lasts for this call only.
    face = face == Expr::dislike ? Expr::dislikeWithReturn : Expr::dislike2WithReturn;
  }
  if (params.skipBody) {
    idleBody(view);
  } else {
    // The plain faces hold on past the clip, and resting them would lose the completion.
    playClip(view, clip, thenIdle(view, unless(params.skipIdle, restartLeavingFace)));
  }
  view.setFace({.seq = face,
                .onComplete = thenIdle(view, unless(params.skipIdle, rejoin), params.onComplete)});
}

// Complete when the clip ends, whatever the face is doing. The hands stay mirrored until frame 25,
// and the steam starts at frame 3.
void k_burn(CharView& view, const BurnParams& params) {
  CurAnim* anim = playClip(view, "kitchen_burned",
                           thenIdle(view, unless(params.skipIdle, restart), params.onComplete));
  mirrorHands(view, true);
  if (!anim) return;

  anim->globId = "burned";
  view.setFace({.seq = params.willDoTrick ? Expr::burned : Expr::burnedAndRefuse});
  anim->addCustomEvent(handsDownFrame, {view, [&view] { mirrorHands(view, false); }});
  anim->addCustomEvent(steamFrame,
                       {view, [&view, trick = params.willDoTrick] { startSteam(view, trick); }});
}

void k_spit(CharView& view, const SpitParams& params) {
  // The clip has no completion of its own: the end of the face brings back the idle loop and tells
  // the caller.
  playClip(view, "kitchen_spit");
  view.setFace({.seq = Expr::spit,
                .listener = params.listener,
                .onComplete = thenIdle(view, restart, params.onComplete)});
}

void k_refuse(CharView& view, const RefuseParams& params) {
  // Any number other than 1 or 2 counts as no choice. A given type leaves the bag untouched.
  const std::string_view clip = params.type == 1 ? refuseClip1
                                : params.type == 2
                                    ? refuseClip2
                                    : choose(view, refusePool, view.vars.randTableRefuse);
  playClip(view, clip, thenIdle(view, rejoin, params.onComplete));
  view.setFace({.seq = Expr::refuse});
  if (clip == refuseClip2) mirrorHands(view, false);
}

void k_smile(CharView& view, const Callback<>& onComplete) {
  showOverIdleBody(view, Expr::smile, onComplete);
}

void k_oh(CharView& view, const Callback<>& onComplete) {
  showOverIdleBody(view, Expr::oh, onComplete);
}

void k_neutral(CharView& view, const Callback<>& onComplete) {
  // One draw in five ignores the bag, against one in four for the other pools.
  showOverIdleBody(view, choose(view, neutralPool, view.vars.randTableNeutral, 5), onComplete);
}

void k_blow(CharView& view, const Callback<>& onComplete) {
  showOverIdleBody(view, Expr::blow, onComplete);
}

void k_drink(CharView& view) {
  // The idle never touches the face in this mode, so the drinking lips last through its cycles.
  idleBody(view);
  view.setFace({.seq = Expr::drink});
}

void k_closeMouthDrink(CharView& view) {
  showOverIdleBody(view, Expr::closeMouthDrink, {});
}

}  // namespace jumblix
