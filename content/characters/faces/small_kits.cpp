// The moods of the dressing room and the sports. The game's sequences pick frames by number,
// differently for each character; the comments say which frames they count on.

#include "content/characters/faces/kit.hpp"
#include "content/characters/faces/poses.hpp"

namespace jumblix::content {
namespace {

using namespace poses;
using enum CharID;

// clang-format off

/// "tiredSingle" is frames 7 to 9, and "meh" 12 to 16.
Keys boredom() {
  return {{1, rest}, {6, weary}, {9, weary}, {12, meh, 2}, {16, meh}, {19, bored}, {20, bored}};
}

/// One half breathes out and the other in; "oh" is a single frame from 2 to 22.
Keys breathing(CharID id, Posture posture) {
  const bool inFirst = id == char5 || (id == char2 && posture == Posture::front);
  if (inFirst) return {{1, rest}, {2, whoo}, {9, whoo}, {12, heldBreath}, {15, heldBreath}, {18, whoo}, {28, whoo}};
  return {{1, rest}, {4, whoo}, {23, whoo}, {26, heldBreath}, {28, heldBreath}};
}

/// "hm", "smile" and "sing" hold a frame of the smile. Character 1 starts at 6, and the cat blinks
/// with frame 4.
Keys excitement(CharID id, Posture posture) {
  if (id == char1) return {{1, rest}, {5, rest}, {8, smile}, {9, smile}, {12, cheer}, {18, cheer}};
  if (id == char8 && posture == Posture::front) {
    return {{1, rest}, {3, rest}, {4, blink}, {5, smile}, {8, cheer}, {12, cheer}};
  }
  const int smileUntil = id == char2 ? 10 : id == char7 ? 8 : 5;
  return {{1, rest}, {4, smile}, {smileUntil, smile}, {smileUntil + 3, cheer}, {13 + (id == char2), cheer}};
}

Keys hunger() {
  return {{1, rest}, {4, plead}, {10, plead}, {13, crave, 2}, {20, crave}, {23, crave2, 2}, {26, crave2}};
}

/// It is looped, and repeated from frame 2, so it strains from the start.
Keys pressure() {
  return swinging({{1, strain}}, strain2, strain, 3, 31);
}

/// "meh" is frame 3 or 15, and most tails lead back to one of those.
Keys tiredness() {
  return swinging({{1, between(rest, weary, 1, 2)}, {2, weary}, {3, weary}, {5, pant}, {8, pant2},
                   {11, pant}, {13, weary}, {15, weary}, {17, pant}}, pant2, pant, 4, 41);
}

// clang-format on

/// The frame that "sing" shows under the loose irises, if it is a numbered one.
int singingFrame(CharID id, Posture posture) {
  constexpr PerCharacter<int> front{0, 0, 1, 4, 0, 0};
  constexpr PerCharacter<int> side{8, 10, 1, 4, 0, 0};
  return (posture == Posture::front ? front : side)[charIndex(id)];
}

void addRestingFrames(Kit& excited, CharID id, Posture posture) {
  const bool front = posture == Posture::front;
  if (!front) excited.frames[0].irises = Irises::either;
  if (const int sung = singingFrame(id, posture)) excited.frames[sung - 1].irises = Irises::either;

  // Characters 7 and 8 hum with their blink frame, from the side under the loose irises. The cat
  // shows it at two offsets, 0 and 8.
  const bool hums = id == char7 || id == char8;
  excited.frames.push_back({wholeFrameName(id, posture, "blink"), hums ? content : blink,
                            hums && !front ? Irises::either : Irises::own,
                            id == char8 && front ? -4.0 : 0.0});
  excited.frames.push_back({wholeFrameName(id, posture, "noiris"), rest, Irises::loose});
}

}  // namespace

std::vector<Kit> smallKits(CharID id, Posture posture) {
  const bool front = posture == Posture::front;
  const auto kit = [&](const char* name, const char* base, const Keys& keys, double catShift = 0,
                       Irises irises = Irises::own) {
    Kit made = animate(name, framePrefix(id, posture) + base, keys, irises);
    if (id == char8) shiftFrames(made, catShift);
    return made;
  };
  Kit excited = kit("excited", "HappyExcited00", excitement(id, posture));
  addRestingFrames(excited, id, posture);

  Kit breathe =
      kit("breathe", "BreathInOut00", breathing(id, posture), front ? -12 : -3, Irises::loose);
  if (id == char4 && front) {  // The crocodile breathes out without the loose irises.
    for (std::size_t i = 0; i < breathe.frames.size() / 2; ++i) {
      breathe.frames[i].irises = Irises::either;
    }
  }

  // The game asks for two of character 2's kits by these spellings.
  const char* hungry = id == char2 && !front ? "Hugry00" : "Hungry00";
  const char* tired = id == char2 && front ? "TiredHexhausted00" : "TiredExhausted00";
  return {kit("bored", "Bored00", boredom(), front ? -4 : -3),
          breathe,
          excited,
          kit("hungry", hungry, hunger(), front ? 6 : 3),
          kit("pressure", "BigPressure00", pressure()),
          kit("tired", tired, tiredness(), front ? 4 : 0)};
}

}  // namespace jumblix::content
