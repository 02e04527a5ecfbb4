/*
 * Builds the sequences of the large front face out of its kits of art. sequences() lays out the
 * table of frames, voice, follow-up and timing, while the private methods shape the frames: a run
 * of a kit, a held pose and often a way back. Most entries set no time and so show one frame per
 * display frame, which makes every added copy of a frame a pause on screen.
 */
#include <algorithm>

#include "rig/face/sequences.hpp"

// The kitchen's face. Tables by character run 1, 2, 4, 5, 7, 8.

namespace jumblix {
namespace {

using enum CharID;
using Counts = PerCharacter<int>;

/// All the way into the liking, a hold, and back by a run of frames, if any.
struct LikeRule {
  // Zero means that there is no way back; otherwise the frames from rev1 down to rev2 follow the
  // hold.
  int rev1;
  int rev2;
  int stay;
  std::optional<int> endMain;
};

constexpr PerCharacter<LikeRule> likeRules{
    {{27, 22, 21}, {27, 22, 20}, {0, 0, 15}, {10, 8, 5}, {6, 1, 22}, {0, 0, 30}}};
// For char5 this gives frames 1 to 13, 22 more copies of 13, then 12 down to 1: 47 frames.
constexpr PerCharacter<LikeRule> like2Rules{
    {{27, 22, 20}, {27, 22, 20}, {0, 0, 15}, {12, 1, 22, 13}, {0, 0, 25}, {0, 0, 0}}};

// openMouth stops on this frame, closeMouth starts from it and chewing goes on just after it, so
// the three join up.
constexpr int mouthOpenFrame = 10;

class LargeFace {
public:
  LargeFace(const Platform& platform, CharID id)
      : platform_(platform), kind_{id, Posture::front, FaceSize::large} {}

  std::vector<ExprSequence> sequences() const {
    const int neutralHold = kind_.id == char1 ? 8 : 0;
    // The rule of char4 has no way back, so another sequence brings it to rest.
    const Expr afterLike = kind_.id == char4 ? Expr::likeToSimple : toRest;
    // char7 walks back by itself in like, but ends like2 on a held frame, and so needs the
    // follow-up only here.
    const Expr afterLike2 = kind_.isAnyOf(char4, char7) ? Expr::likeToSimple : toRest;
    // clang-format off
    return {
      {Expr::neutral,            neutral_.all().holdLast(neutralHold),   {"neutral1"}},
      {Expr::neutral2,           neutral2_.all().holdLast(neutralHold),  {"neutral2"}},
      {Expr::like,               liking(like_, kind_.own(likeRules)),    {"like1", afterLike}},
      {Expr::like2,              liking(like2_, kind_.own(like2Rules)),  {"like2", afterLike2}},
      {Expr::likeToSimple,       likeToSimple(),                         {.next = toRest}},
      {Expr::dislike,            dislike(),                              {"dislike1"}},
      {Expr::dislike2,           dislike2(),                             {"dislike2"}},
      {Expr::dislikeWithReturn,  dislikeWithReturn(),                    {"dislike1"}},
      {Expr::dislike2WithReturn, dislike2WithReturn(),                   {"dislike2"}},
      {Expr::burnedAndRefuse,    burnedAndRefuse(),                      {"burn", Expr::refuse}},
      {Expr::burned,             burned(),                               {"burn"}},
      {Expr::refuse,             refuse(),                               {"deny"}},
      {Expr::spit,               spit(),                                 {.voice = "spit", .timePerFrame = 45ms}},
      {Expr::drink,              drink_.all(),                           {"straw"}},
      {Expr::closeMouthDrink,    closeMouthDrink()},
      {Expr::blow,               blow(),                                 {.voice = "blow", .timePerFrame = 21ms, .bounce = true}},
      {Expr::openMouth,          openChew_.run(1, mouthOpenFrame),       {.voice = "open_mouth", .time = 300ms}},
      {Expr::closeMouth,         FrameList(openChew_).down(mouthOpenFrame, 1), {.time = 300ms}},
      {Expr::chewLong,           chewing(4),                             {"chew_long"}},
      {Expr::chewShort,          chewing(2),                             {"chew_short"}},
      {Expr::smile,              smile().list(),                         {"smile", toRest}},
      {Expr::oh,                 oh().list(),                            {"oh", toRest}},
      {Expr::sing,               sing(),                                 {"sing", toRest}},
      {Expr::meh,                meh().list(),                           {"meh", toRest}},
      {Expr::blink,              openChew_.frames({blinkFrame}),         {.next = toRest, .time = blinkTime}},
      {Expr::simpleNoIris,       openChew_.frames({1}),                  {.time = restTime}},
    };
    // clang-format on
  }

private:
  static FrameList liking(const Kit& kit, const LikeRule& rule) {
    FrameList list = kit.run(1, rule.endMain.value_or(kit.frameCount())).holdLast(rule.stay);
    return rule.rev1 > 0 ? list.down(rule.rev1, rule.rev2) : list;
  }

  FrameList likeToSimple() const {
    return kind_.id == char4 ? neutral_.run(23, 33) : FrameList(like_).down(6, 1);
  }

  FrameList dislike() const { return dislike_.all().holdLast(kind_.id == char7 ? 0 : 30); }

  FrameList dislikeWithReturn() const {
    // Only char7 gets frames for the way back. The others just hold the last one: char8 as long as
    // in dislike, the rest for 12 copies instead of 30.
    if (kind_.id == char7) return dislike_.all().down(13, 8);
    return dislike_.all().holdLast(kind_.id == char8 ? 30 : 12);
  }

  FrameList disliking2() const {
    return kind_.id == char5 ? dislike2_.all().dropLast(7).down(15, 5) : dislike2_.all();
  }

  FrameList dislike2() const {
    return disliking2().holdLast(kind_.own(Counts{10, 0, 25, 0, 0, 25}));
  }

  FrameList dislike2WithReturn() const {
    FrameList list = disliking2().holdLast(kind_.own(Counts{0, 12, 12, 0, 8, 30}));
    return kind_.id == char7 ? list.down(13, 8) : list;
  }

  // Includes the way back, which burnedAndRefuse and burned cut off by counting frames from the
  // end. A change to the tail of a list here has to be matched in their counts.
  FrameList burning() const {
    switch (kind_.id) {
      case char1: return burned_.all().up(13, 32).add({13, 14, 15, 12, 10, 9, 4, 3, 2});
      case char2: return burned_.all().dropLast(6).add({11, 10}).add({8, 7}, 13).add({5, 3, 2, 1});
      case char4: return burned_.run(1, 36).up(12, burned_.frameCount());
      case char5: return burned_.run(1, 30).up(10, 22).down(8, 1);
      case char7: return burned_.run(1, 26).up(6, 30).add({1});
      default: return burned_.all();
    }
  }

  FrameList burnedAndRefuse() const {
    return burning().dropLast(kind_.own(Counts{0, 0, 12, 0, 2, 0}));
  }

  /// Stays hot, for the trick that follows.
  FrameList burned() const {
    // For char1 the nine dropped frames are just the list that burning adds last, so the pose held
    // is frame 32.
    FrameList list = burning().dropLast(kind_.own(Counts{9, 5, 5, 8, 5, 2}));
    if (kind_.id == char5) list.down(9, 4);
    return list.holdLast(50);
  }

  FrameList refuse() const { return refuse_.run(kind_.id == char4 ? 2 : 1, refuse_.frameCount()); }
  FrameList spit() const { return spit_.all().dropLast(kind_.id == char5 ? 9 : 0); }
  // The sequence bounces, so these copies lie at its turn, and the pose is held on the way out and
  // again on the way back.
  FrameList blow() const { return drink_.all().holdLast(kind_.own(Counts{35, 25, 8, 18, 32, 20})); }

  FrameList closeMouthDrink() const {
    return FrameList(drink_).down(drink_.frameCount(), 1).holdLast(15);
  }

  /// The kit ends with the blink frame; the last bite is cut short.
  FrameList chewing(int bites) const {
    constexpr int first = mouthOpenFrame + 1;
    FrameList list(openChew_);
    for (int bite = 1; bite <= bites; ++bite) {
      // In a kit of 30 frames a bite runs from 11 to 29, which leaves out the blink frame, and the
      // last bite from 11 to 22. The lower bound keeps at least one frame in each bite.
      list.up(first, std::max(first, openChew_.frameCount() - (bite == bites ? 8 : 1)));
    }
    return list;
  }

  FrameList sing() const {
    return openChew_.frames({1}).holdLast(kind_.own(Counts{100, 100, 180, 80, 95, 110}));
  }

  Recipe smile() const {
    if (kind_.id == char1) return {neutral_, {27, 26, 25, 24}, 39, {25, 26, 27, 28}, 1};
    if (kind_.id == char8) return {like2_, {2, 27, 28}, 35, {27, 2}, 1};
    return {kind_.isAnyOf(char2, char5) ? neutral2_ : neutral_, {2, 3, 4}, 43, {3, 2}, 1};
  }

  Recipe oh() const {
    // The only oh cut from the chewing kit, and so the only one of a large face for which
    // showsIrises asks for the loose irises.
    if (kind_.id == char1) return {openChew_, {3, 4, 5, 6, 7}, 40, {6, 5, 4, 3}};
    if (kind_.id == char4) return {drink_, {2, 5, 7, 9}, 25, {7, 2}};
    return {drink_, {2, 3, 4, 5}, 30, {4, 3, 2}};
  }

  Recipe meh() const {
    if (kind_.id == char1) return {neutral_, {2, 3, 4, 5, 6}, 15, {5, 4, 3, 2, 1}};
    if (kind_.id == char7) {
      // Frame 34 is shown 14 times in a row: at the end of the way in, as 12 copies, and at the
      // start of the way out.
      return {neutral_, {43, 42, 40, 37, 36, 35, 34}, 12, {34, 35, 36, 37, 40, 41, 42, 43, 44}};
    }
    return {neutral_, {41, 40, 39, 38}, 15, {38, 39, 40, 41}};
  }

  Kit load(std::string_view name, std::string_view base) const {
    return {platform_, kind_, name, base};
  }

  // These two stay above the kits: members are initialized in order of declaration, and load reads
  // both.
  const Platform& platform_;
  FaceKind kind_;
  Kit neutral_ = load("neutral", kind_.id == char1 ? "NeutralReaction100" : "NeutralReaction00");
  Kit neutral2_ = load("neutral2", "NeutralReaction200");
  Kit like_ = load("like", "Liking00");
  Kit like2_ = load("like2", "Liking200");
  Kit dislike_ = load("dislike", "Disliking00");
  Kit dislike2_ = load("dislike2", "Disliking200");
  Kit burned_ = load("burned", "Burned00");
  Kit refuse_ = load("refuse", "Refusing00");
  Kit spit_ = load("spit", "Spitting00");
  Kit openChew_ = load("openchew", "OpenChewing00");
  Kit drink_ = load("drink", "Drink00");
};

}  // namespace

// The kits live only as long as this temporary face, so the frame lists are resolved to places
// before it goes.
std::vector<ExprSequence> largeFaceSequences(const Platform& platform, CharID id) {
  return LargeFace(platform, id).sequences();
}

}  // namespace jumblix
