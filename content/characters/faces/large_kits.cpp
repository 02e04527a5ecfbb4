// The kitchen's expressions. The game's sequences pick frames by number, differently for each
// character; the comments say which frames they count on.

#include "content/characters/faces/kit.hpp"
#include "content/characters/faces/poses.hpp"

namespace jumblix::content {
namespace {

using namespace poses;
using enum CharID;

// clang-format off

/// "smile" and "meh" are cut from it: frames 24 and 6 of character 1, else 4 and 34 to 38.
/// Character 4 comes to rest from a liking by frames 23 to 33.
Keys neutral(CharID id) {
  if (id == char1) return {{1, rest}, {4, meh}, {17, meh}, {20, rest}, {24, smile}, {25, smile}, {28, rest}};
  if (id == char4) {
    return {{1, rest}, {4, smile}, {6, smile}, {8, ponder, 1}, {20, ponder}, {23, smile, 1}, {27, smile},
            {30, rest}, {34, rest}, {37, meh}, {39, meh}, {42, rest}};
  }
  return {{1, rest}, {4, smile}, {6, smile}, {9, ponder, 2}, {20, ponder}, {23, meh, 2}, {39, meh},
          {42, rest}, {44, rest}};
}

/// "smile" is frame 4.
Keys neutral2() {
  return {{1, rest}, {4, smile}, {6, smile}, {9, ponder, 2}, {18, ponder}, {21, ponder2, 2},
          {32, ponder2}, {35, rest, 2}};
}

/// After holding the last frame, the face winds down by 27 to 22, 6 to 1, or for the dog 10 to 8.
Keys like(CharID id) {
  const int bloom = id == char5 ? 10 : 6;
  return {{1, rest}, {3, smile, 2}, {bloom - 2, smile}, {bloom, delight, 1}, {11, delight}, {12, yum},
          {14, yum}, {18, yum2}, {21, yum2}, {22, smile}, {24, smile}, {25, delight}, {28, delight}};
}

/// The dog stops at frame 13. The cat holds nothing, and its "smile" is frames 2, 27 and 28.
Keys like2(CharID id) {
  Keys keys{{1, rest}, {3, smile, 2}, {4, smile}, {5, love}, {9, love2, 2}, {13, love, 2},
                     {17, love2, 2}, {21, love, 2}};
  if (id == char8) {
    keys.insert(keys.end(), {{25, love2, 2}, {26, love2}, {27, smile}, {29, smile}, {30, love}});
    return swinging(keys, love2, love, 4, 50);
  }
  keys.insert(keys.end(), {{22, smile}, {23, smile}, {24, love}, {28, love2, 2}});
  return keys;
}

/// With their holds, both dislikes have to end before their clips of 35 and 40 frames do.
/// Character 7 recovers by frames 13 to 8, and the dog by 15 to 5.
Keys dislike(CharID id) {
  if (id == char8) return {{1, doubt}, {4, yuck}};
  const int taste = id == char7 ? 8 : 3;
  return swinging({{1, rest}, {3, doubt, 2}, {taste + 1, doubt}, {taste + 3, yuck}}, yuck2, yuck, 3, 20);
}

Keys dislike2(CharID id) {
  if (id == char8) return {{1, rest}, {3, doubt}, {6, queasy}, {9, queasy}};
  const int taste = id == char7 ? 8 : 5;
  return {{1, rest}, {3, doubt, 2}, {taste, doubt}, {taste + 3, queasy}, {24, queasy}};
}

/// The frames from 6 on pant, and are repeated in runs; 4 to 1 calm down again.
Keys burned(CharID id) {
  constexpr PerCharacter<int> lengths{32, 36, 40, 30, 26, 48};
  Keys keys = swinging({{1, rest}, {3, shock, 2}, {4, shock}, {6, scalded}}, scalded2, scalded, 3,
                       lengths[charIndex(id)]);
  if (id == char7) keys.insert(keys.end(), {{28, shock}, {30, rest}});
  return keys;
}

Keys refuse() {
  return swinging({{1, rest}, {4, refusal}}, refusal2, refusal, 7, 32);
}

/// The frames on which the kitchen throws crumbs, and which way they fly.
struct Burst {
  int first;
  int last;
  double direction;
};

Keys spitting(CharID id) {
  const PerCharacter<std::vector<Burst>> bursts{{
      {{5, 11, 1}, {18, 25, -1}},
      {{5, 10, 0}, {16, 22, 1}},
      {{8, 15, 1}},
      {{7, 12, -1}, {24, 31, 0}},
      {{5, 11, 1}, {15, 25, -1}},
      {{5, 12, -1}, {21, 27, -1}},
  }};
  Keys keys{{1, rest}};
  for (const auto& [first, last, direction] : bursts[charIndex(id)]) {
    Pose spray = spit;
    spray.shift = 0.7 * direction;
    spray.tongueX = 0.3 * direction;
    Pose flutter = spray;
    flutter.tongue = 0.35;
    flutter.open = 0.4;
    keys.push_back({keys.back().frame + 2, mouthful, keys.size() == 1 ? 2 : 1});
    keys.insert(keys.end(), {{first - 1, mouthful}, {first, spray}});
    keys = swinging(keys, flutter, spray, 1, last);
  }
  const int end = keys.back().frame;
  const int unplayed = id == char5 ? 9 : 0;
  keys.insert(keys.end(), {{end + 1, yuck}, {end + 7, yuck}, {end + 8, doubt}, {end + 10 + unplayed, doubt}});
  return keys;
}

/// Frames 1 to 10 open the mouth, and 11 to 21 are one bite, timed to the chewing voices.
Keys openChew() {
  return {{1, rest}, {7, gape, 5}, {10, gape}, {11, chew}, {12, chew}, {15, chew2}, {16, chew2},
          {19, chew3}, {21, chew3}};
}

/// "oh" stops at frame 4 to 6, or the crocodile's at 9; drinking and blowing go on to the pucker.
Keys drink(CharID id) {
  const int ohUntil = id == char4 ? 9 : 6;
  return {{1, rest}, {4, oh}, {ohUntil, oh}, {ohUntil + 3, sip}, {id == char4 ? 20 : 10, sip}};
}

// clang-format on

}  // namespace

std::vector<Kit> largeKits(CharID id) {
  const auto kit = [id](const char* name, const char* base, const Keys& keys, double catShift = 0,
                        Irises irises = Irises::own) {
    Kit made = animate(name, framePrefix(id, Posture::front) + base, keys, irises);
    if (id == char8) shiftFrames(made, catShift);
    return made;
  };
  Kit eating = kit("openchew", "OpenChewing00", openChew(), -12, Irises::loose);
  eating.frames.push_back(
      {wholeFrameName(id, Posture::front, "blink"), blink, Irises::own, eating.frames[0].shiftX});
  return {kit("neutral", id == char1 ? "NeutralReaction100" : "NeutralReaction00", neutral(id)),
          kit("neutral2", "NeutralReaction200", neutral2(), -5),
          kit("like", "Liking00", like(id)),
          kit("like2", "Liking200", like2(id), -12),
          kit("dislike", "Disliking00", dislike(id)),
          kit("dislike2", "Disliking200", dislike2(id), -5),
          kit("burned", "Burned00", burned(id)),
          kit("refuse", "Refusing00", refuse(), -5),
          kit("spit", "Spitting00", spitting(id)),
          eating,
          kit("drink", "Drink00", drink(id))};
}

}  // namespace jumblix::content
