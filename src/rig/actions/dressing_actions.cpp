/*
 * Plays the character's exit, its entry and its reactions to a garment or a tap. A reaction first
 * draws an expression that suits the verdict, and then a table kept with the view decides whether
 * the face acts alone or along with a body clip. In the second case the clip and the expression
 * run side by side, and whichever ends last closes the reaction. Both ways finish in
 * `endReaction`, which brings back the idle loop before it tells the caller.
 */
#include "rig/actions/dressing_actions.hpp"

#include "foundation/maths/lists.hpp"
#include "rig/actions/expressions.hpp"
#include "rig/actions/idle.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

constexpr Point flyUpStart{-25, -45};
constexpr Point slideInStart{-26, -42};
// Looks to a side keep this y and replace only the x.
constexpr Point downwards{0, 1000};

/// Frames at which the character looks itself over from both sides, and then shows its verdict.
struct SideLooks {
  int lookLeftFr = 1;
  int lookRightFr = 13;
  int lateExprFr = 25;
};

// The frame at which the eyes go down, and the later one at which the verdict shows. `allowQuick`
// lets a clip use `quickLookDown` in place of its own frames.
struct LookDown {
  int lookDownFr = 1;
  int earlyExprFr = 16;
  bool allowQuick = false;
};
// The eyes still go down at frame 1, but the verdict comes at frame 7 rather than 16.
constexpr LookDown quickLookDown{.earlyExprFr = 7};

/// A clip with the ways of looking that suit it.
struct BodyReaction {
  std::string_view clip;
  // At least one of these two must be set: `start` reads `lookDown` unchecked when it does not
  // take the side looks.
  std::optional<SideLooks> sideLooks;
  std::optional<LookDown> lookDown;
};

constexpr BodyReaction like1{"dress_like1", SideLooks{}, LookDown{}};
constexpr BodyReaction like2{"dress_like2", SideLooks{1, 18, 31}, {}};
constexpr BodyReaction like3{"dress_like3", {}, LookDown{.allowQuick = true}};
constexpr BodyReaction dislike1{"dress_dislike1", SideLooks{}, {}};
constexpr BodyReaction dislike2{"dress_dislike2", {}, LookDown{}};
constexpr BodyReaction tickle{"dress_tickle", {}, LookDown{.allowQuick = true}};
constexpr BodyReaction tickleHead{"dress_tickle_head", {}, LookDown{1, 10, true}};

bool isTap(ReactArea area) {
  return area == ReactArea::head || area == ReactArea::body;
}

// Repeated entries raise the odds: a dislike gives `meh` half the time, and a like gives `excited`
// three times in seven.
Expr drawExpression(Random& random, Reaction reaction) {
  using enum Expr;
  switch (reaction) {
    case Reaction::dislike: return randChoose(random, {tired, bored, meh, meh});
    case Reaction::neutral: return randChoose(random, {hm, hm, smile});
    case Reaction::like: break;
  }
  return randChoose(random, {excited, excited, excited, smile, smile, oh, oh});
}

// For a tap the verdict plays no part, only the area and whether the colour changed; with a new
// colour the tickle fills two places of six. For a garment the pool grows with the verdict: a
// disliked top draws from three clips, a liked one from five, as `tickle` and `like3` join.
std::vector<BodyReaction> bodyReactionsTo(const ReactParams& params) {
  if (isTap(params.area)) {
    const BodyReaction& tickled = params.area == ReactArea::head ? tickleHead : tickle;
    if (!params.colorChanged) return {like3, tickled};
    return {like1, like2, like3, dislike1, tickled, tickled};
  }
  const bool top = params.area == ReactArea::tops;
  std::vector pool{like1, top ? dislike1 : like2, dislike2};
  if (params.reaction != Reaction::dislike) pool.push_back(tickle);
  if (params.reaction == Reaction::like && top) pool.push_back(like3);
  return pool;
}

BodyReaction drawBodyReaction(Random& random, const ReactParams& params) {
  const BodyReaction drawn = randChoose(random, bodyReactionsTo(params));
  // A garment's tickle becomes the head's in four cases of ten. A tap has already chosen between
  // the two by its area, so it is left alone.
  const bool swaps = drawn.clip == tickle.clip && !isTap(params.area) && random.upTo(10) <= 4;
  return swaps ? tickleHead : drawn;
}

void endReaction(CharView& view, const Callback<>& onComplete) {
  returnToIdle(view);
  view.face().look();
  // This comes last, so that a clip or expression which the caller starts here is not replaced by
  // the idle loop or the resting gaze.
  onComplete();
}

// The body idles while the face goes through three steps, each started by the end of the one
// before: the eyes go down for 150 ms, the expression plays with the gaze either centred or still
// lowered, and then the reaction ends.
void reactWithFace(CharView& view, Expr expr, const Callback<>& onComplete) {
  const auto verdict = [&view, expr, onComplete] {
    view.face().look({.lookAt = view.platform().random.oneIn(2) ? Point{} : downwards});
    view.setFace({.seq = expr,
                  .onComplete = {view, [&view, onComplete] { endReaction(view, onComplete); }}});
  };
  idleBody(view);
  view.setFace();
  view.face().look({.lookAt = downwards, .totalTime = 150ms, .onComplete = {view, verdict}});
}

/// Lives in the callbacks of its clip and its expression, and is over when both have ended.
class ReactionWithBody : public std::enable_shared_from_this<ReactionWithBody> {
public:
  ReactionWithBody(CharView& view, Expr expr, Callback<> onComplete)
      : view_(view), expr_(expr), onComplete_(std::move(onComplete)) {}

  // The object must already be held by a shared pointer, since `call` asks for one to itself.
  void start(const ReactParams& params) {
    Random& random = view_.platform().random;
    const BodyReaction body = drawBodyReaction(random, params);
    CurAnim* anim = view_.clips.initAnim(
        body.clip, {.shadow = ShadowUse::all, .onComplete = call(&ReactionWithBody::onBodyDone)});
    if (!anim) return;

    // A clip that has both ways of looking takes the sides half the time, as `like1` does; `like2`
    // has no other way and `like3` never takes them. Past this block `lookDown` is certain to be
    // set.
    if (body.sideLooks && (!body.lookDown || random.oneIn(2))) {
      addLook(*anim, body.sideLooks->lookLeftFr, 1);
      addLook(*anim, body.sideLooks->lookRightFr, -1);
      return addExpression(*anim, body.sideLooks->lateExprFr);
    }
    // A tap that changed no colour is always answered quickly, and its pool holds only clips that
    // allow it. Otherwise such clips are quick half the time.
    const bool onlyTickled = isTap(params.area) && !params.colorChanged;
    const bool quick = body.lookDown->allowQuick && (random.oneIn(2) || onlyTickled);
    const LookDown& frames = quick ? quickLookDown : *body.lookDown;
    addLook(*anim, frames.lookDownFr, 0);
    addExpression(*anim, frames.earlyExprFr);
  }

private:
  Callback<> call(void (ReactionWithBody::*step)()) {
    // Each callback holds a shared pointer to the reaction, which keeps it alive after `d_react`
    // has returned.
    return {view_, [self = shared_from_this(), step] { (*self.*step)(); }};
  }

  /// `side` is 1 for the character's left, -1 for its right and 0 for straight down.
  void addLook(CurAnim& anim, int frame, int side) const {
    anim.addCustomEvent(frame,
                        {view_, [&view = view_, side] {
                           // The distance is drawn when the frame comes, from 200 to 600 to the
                           // given side; a side of 0 makes it 0. The face is set to rest first, so
                           // that no earlier expression goes on under the look.
                           const double x = side * view.platform().random.between(200, 600);
                           view.setFace();
                           view.face().look({.lookAt = Point{x, downwards.y}, .totalTime = 1s});
                         }});
  }

  void addExpression(CurAnim& anim, int frame) {
    // The verdict has to start before the clip ends, or `onBodyDone` would find the face done and
    // finish without it. In a clip whose last frame is 30, a verdict meant for frame 31 moves to
    // 29.
    anim.addCustomEvent(std::min(frame, anim.lastFrame() - 1),
                        call(&ReactionWithBody::showExpression));
  }

  void showExpression() {
    // Cleared before the expression starts, so that its completion, however early, is not
    // overwritten.
    faceDone_ = false;
    doExpr(view_, expr_, {.onComplete = call(&ReactionWithBody::onFaceDone)});
  }

  void onFaceDone() {
    faceDone_ = true;
    if (bodyDone_) endReaction(view_, onComplete_);
  }

  void onBodyDone() {
    bodyDone_ = true;
    if (faceDone_) return endReaction(view_, onComplete_);
    // The expression is still playing, so the body idles without touching the face, and
    // `onFaceDone` ends the reaction.
    fs_idle(view_, {.skipFace = SkipFace::always});
  }

  CharView& view_;
  Expr expr_;
  Callback<> onComplete_;
  // True until an expression starts, since until then there is none to wait for.
  bool faceDone_ = true;
  bool bodyDone_ = false;
};

void addSound(CharView& view, CurAnim& anim, int frame, const ActionSounds& sounds,
              const char* id) {
  // The sounds are copied into the event, but `id` is kept as a bare pointer, so pass a string
  // literal or another string that outlives the clip.
  anim.addCustomEvent(frame, {view, [sounds, id] { sounds.play(id); }});
}

}  // namespace

void d_flyUp(CharView& view, const FlyUpParams& params) {
  view.setFace({.seq = Expr::jump});
  const auto onGone = [&view, onComplete = params.onComplete] {
    // The shadow is back at full strength before the caller hears of the end, whatever the clip
    // left.
    view.shadow().alpha = 1;
    onComplete();
  };
  CurAnim* anim = view.clips.initAnim("dress_fly_up", {.startX = flyUpStart.x,
                                                       .startY = flyUpStart.y,
                                                       .shadow = ShadowUse::all,
                                                       .onComplete = {view, onGone}});
  if (anim) addSound(view, *anim, 4, params.sounds, "char_exit");
}

void d_slide_in(CharView& view, const SlideInParams& params) {
  view.parts.inside->setPosition(slideInStart);
  CurAnim* anim = view.clips.initAnim("dress_slide_in", {.skipTransition = true,
                                                         .useXPos = RootUse::onChar,
                                                         .useYPos = RootUse::onChar,
                                                         .startX = params.startX,
                                                         .startY = params.startY,
                                                         .shadow = ShadowUse::all,
                                                         .onComplete = params.onComplete});
  if (!anim) return;

  // Hidden only once the clip is known to have started, because the event at frame 4 is what shows
  // it again.
  view.shadow().alpha = 0;
  addSound(view, *anim, 2, params.sounds, "char_enter");
  anim->addCustomEvent(4, {view, [&view] { view.shadow().alpha = 1; }});
  anim->addCustomEvent(8, {view, [&view] { view.setFace({.seq = Expr::excited}); }});
}

void d_react(CharView& view, const ReactParams& params) {
  constexpr int withBody = 1;
  constexpr int faceOnly = 2;
  const Expr expr = drawExpression(view.platform().random, params.reaction);
  CharVars::Bag& modes = view.vars.randTableReactToCloth;
  // Made at the first reaction and kept with the view, so that later reactions draw from the same
  // table, in which four entries of six use the body.
  if (!modes) {
    modes = createRandomTable(view.platform(),
                              {withBody, withBody, withBody, withBody, faceOnly, faceOnly});
  }
  if (modes->giveRandomValue() == faceOnly) return reactWithFace(view, expr, params.onComplete);
  std::make_shared<ReactionWithBody>(view, expr, params.onComplete)->start(params);
}

}  // namespace jumblix
