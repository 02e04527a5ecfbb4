/*
 * Builds the sequences of the small face, for the front and the side view alike. sequences() lays
 * out the table, and the private methods cut the frames from six kits, with exceptions by
 * character and often by view. Several expressions share a kit: both breaths and oh come from the
 * breathing art, while hm, smile, sing, blink and the resting face come from the excited art.
 */
#include "rig/face/layering.hpp"
#include "rig/face/sequences.hpp"

// The face of the dressing room and the sports. Tables by character run 1, 2, 4, 5, 7, 8.

namespace jumblix {
namespace {

using enum CharID;
using Counts = PerCharacter<int>;

class SmallFace {
public:
  SmallFace(const Platform& platform, CharID id, Posture posture)
      : platform_(platform), kind_{id, posture, FaceSize::small} {}

  std::vector<ExprSequence> sequences() const {
    // clang-format off
    std::vector<ExprSequence> all{
      {Expr::bored,           bored(),                                  {"bored", toRest}},
      {Expr::breatheIn,       breathIn(),                               {"breathin_long"}},
      {Expr::breatheOut,      breathOut().appendMirror(27),             {"breathout_long"}},
      {Expr::breatheInShort,  breathIn().appendMirror(0).dropLast(5),   {"breathin_short", toRest}},
      {Expr::breatheOutShort, breathOut().appendMirror(0, 10),          {"breathout_short", toRest}},
      {Expr::excited,         excited(),                                {.voice = "exited", .next = toRest, .bounce = true}},
      {Expr::jump,            excited(),                                {.voice = "jump", .bounce = true}},
      {Expr::hungry,          hungry_.all().holdLast(30),               {"hungry"}},
      {Expr::pressure,        pressure(),                               {"pressure", Expr::tiredSingle}},
      {Expr::pressureForLoop, pressure_.all(),                          {"pressure"}},
      {Expr::tired,           tired(45),                                {"tired", toRest}},
      {Expr::tiredShort,      tired(0),                                 {"tired", toRest}},
      {Expr::tiredSingle,     tiredSingle().list(),                     {.next = toRest}},
      {Expr::oh,              oh(),                                     {"oh", toRest}},
      {Expr::meh,             meh().list(),                             {"meh", toRest}},
      {Expr::hm,              hm().list(),                              {"hm", toRest}},
      {Expr::smile,           smile().list(),                           {"smile", toRest}},
      {Expr::sing,            sing(),                                   {"sing", toRest}},
      {Expr::simpleNoIris,    excited_.frames({kind_.isFront() ? noIrisFrame : 1}), {.time = restTime}},
    };
    // clang-format on
    if (kind_.isFront()) {
      // Side faces get no blink sequence at all, so a caller must not count on finding one.
      all.emplace_back(Expr::blink, excited_.frames({kind_.id == char8 ? 4 : blinkFrame}),
                       Playing{.next = toRest, .time = blinkTime});
    }
    return all;
  }

private:
  bool isFrontOf(CharID id) const { return kind_.id == id && kind_.isFront(); }
  bool isSideOf(CharID id) const { return kind_.id == id && !kind_.isFront(); }

  FrameList bored() const {
    constexpr int hold = 60;
    // Plays the whole kit, holds its end, and returns by picked frames that skip some of the
    // drawings.
    const auto backBy = [this](const std::vector<int>& frames) {
      return bored_.all().holdLast(hold).add(frames);
    };
    if (isSideOf(char2)) return backBy({20, 19, 14, 13, 12, 9, 8, 7, 6});
    if (isFrontOf(char4)) return backBy({11, 10, 9, 8, 7, 6, 3, 2});
    if (isFrontOf(char7)) return backBy({12, 11, 10, 9, 3, 2, 1});
    if (isSideOf(char7)) return backBy({15, 14, 13, 12, 4, 3, 2, 1});
    // The mirror ends on 9, 8 and so on to 1, so dropping nine frames leaves the sequence on frame
    // 10. The side view of char2 has returned above.
    return bored_.all().appendMirror(hold).dropLast(kind_.isAnyOf(char1, char2) ? 9 : 0);
  }

  // The breathing kit holds both breaths, and most characters breathe out first.
  FrameList breathIn() const { return breath(breathesInFirst()); }
  // Takes whichever half breathIn does not.
  FrameList breathOut() const { return breath(!breathesInFirst()); }
  bool breathesInFirst() const { return kind_.id == char5 || isFrontOf(char2); }
  FrameList breath(bool firstHalf) const {
    // With 45 frames the halves are 1 to 23 and 23 to 45, sharing the middle one. The second half
    // of char4 starts six frames later, at 29.
    const int half = (breathe_.frameCount() + 1) / 2;
    if (firstHalf) return breathe_.run(1, half);
    return breathe_.run(kind_.id == char4 ? half + 6 : half, breathe_.frameCount());
  }

  /// The kit also holds the named frames, so its count does not tell where the numbers end.
  FrameList excited() const {
    FrameList list(excited_);
    // Asks for one number after another until the first gap, so the numbering must be unbroken.
    // char1 starts at 7; its earlier frames are left out.
    for (int frame = kind_.id == char1 ? 7 : 1; excited_.has(frame); ++frame) list.add({frame});
    return list.holdLast(10);
  }

  // Some views repeat an early stretch to make the effort last. pressureForLoop takes the plain
  // kit instead, without these repeats.
  FrameList pressure() const {
    FrameList list = pressure_.all();
    if (isFrontOf(char1)) return list.up(2, 30);
    if (isFrontOf(char2)) return list.dropLast(4);
    if (isSideOf(char2) || kind_.id == char7) return list.up(2, 15);
    return isSideOf(char8) ? list.up(2, 10) : list;
  }

  // The hold is all that sets tired apart from tiredShort; the way out of the pose is the same for
  // both.
  FrameList tired(int hold) const {
    FrameList list = tired_.all().holdLast(hold);
    switch (kind_.id) {
      case char1: return list.down(19, 14);
      case char4: return list.down(20, 17);
      case char5: return list.up(1, 7);
      case char7: return list.up(1, 3);
      default: return list;
    }
  }

  // Also the end of pressure, which runs on into it.
  Recipe tiredSingle() const {
    if (isFrontOf(char1)) return {bored_, {9}, 10, {8, 7}};
    if (isFrontOf(char2)) return {bored_, {8, 9, 5}, 7};
    if (isSideOf(char5)) return {bored_, {16, 12, 11, 3, 2, 1}};
    return {bored_, {9, 9, 8, 7, 5, 3, 2}, 1};
  }

  FrameList oh() const {
    // A single drawing of the breathing kit, held: for char1 frame 17 is shown 46 times, once and
    // then as 45 copies.
    return breathe_.frames({kind_.own(Counts{17, 22, 8, 2, 13, 9})})
        .holdLast(kind_.own(Counts{45, 30, 35, 30, 42, 30}));
  }

  Recipe meh() const {
    switch (kind_.id) {
      // The long hold comes last here: frame 13 for 11 frames, then 14, 15 and 41 frames of 16,
      // with no way back.
      case char1: return {bored_, {13}, 10, {14, 15, 16}, 40};
      case char5: return {tired_, {13, 14, 15}, 40};
      case char8: return {tired_, {1, 2, 3}, 14, {2, 1}, 1};
      default: return {bored_, {9, 11, 12, 13}, 30};
    }
  }

  Recipe hm() const {
    switch (kind_.id) {
      case char1: return {excited_, {6, 7, 8}, 36, {7, 6}, 1};
      case char2: return {excited_, {10}, 20};
      case char7: return {excited_, {blinkFrame}, 30};
      // Shuts the eyes for 25 frames, then shows frame 1 for 31. spriteOffset shifts the sprite
      // during the first part only, so the length of that part must stay tied to catHumFrames.
      case char8: return {excited_, {blinkFrame}, catHumFrames - 1, {1}, 30};
      default: return {excited_, {1, 2, 3, 4, 5}, 16, {4, 3, 2, 1}, 1};
    }
  }

  Recipe smile() const {
    switch (kind_.id) {
      case char2: return {excited_, {10}, 34};
      case char7: return {excited_, {4, 5, 6, 7, 8}, 23, {7, 6, 5, 4, 1}, 1};
      case char8: return {excited_, {blinkFrame}, catHumFrames - 1, {1}, 34};
      // char1, char4 and char5 smile with the same frames as they hum.
      default: return hm();
    }
  }

  FrameList sing() const {
    // showsIrises has to agree with this choice of frames: from the front it adds loose irises for
    // char4 and char5 only.
    return excited_.frames({kind_.own(Counts{8, 10, 1, 4, blinkFrame, blinkFrame})})
        .holdLast(kind_.own(Counts{105, 100, 180, 80, 95, 110}));
  }

  Kit load(std::string_view name, std::string_view base) const {
    return {platform_, kind_, name, base};
  }

  // Initialized before the kits below, whose paths and frame names depend on the character and the
  // view.
  const Platform& platform_;
  FaceKind kind_;
  Kit bored_ = load("bored", "Bored00");
  Kit breathe_ = load("breathe", "BreathInOut00");
  Kit excited_ = load("excited", "HappyExcited00");
  // The base goes into the looked-up frame names letter for letter, and differs for the side view
  // of char2.
  Kit hungry_ = load("hungry", isSideOf(char2) ? "Hugry00" : "Hungry00");
  Kit pressure_ = load("pressure", "BigPressure00");
  Kit tired_ = load("tired", isFrontOf(char2) ? "TiredHexhausted00" : "TiredExhausted00");
};

}  // namespace

std::vector<ExprSequence> smallFaceSequences(const Platform& platform, CharID id, Posture posture) {
  return SmallFace(platform, id, posture).sequences();
}

}  // namespace jumblix
