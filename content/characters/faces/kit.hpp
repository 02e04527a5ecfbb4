#pragma once

#include <string>
#include <vector>

#include "characters/ids.hpp"
#include "content/characters/faces/pose.hpp"

namespace jumblix::content {

/// Each character has three sets of kits.
enum class KitSet { large, smallFront, side };

inline constexpr std::array allKitSets{KitSet::large, KitSet::smallFront, KitSet::side};

constexpr Posture postureOf(KitSet set) {
  return set == KitSet::side ? Posture::side : Posture::front;
}

struct KitFrame {
  std::string name;
  Pose pose;
  Irises irises = Irises::own;
  double shiftX = 0;  ///< Undoes the offset at which the game shows this frame.
};

/// One sheet of expression frames. Its numbered frames come first, in order.
struct Kit {
  std::string name;
  std::vector<KitFrame> frames;
};

/// A pose, and the frame (from 1) that reaches it.
struct Key {
  int frame = 0;
  Pose pose;
  int steps = 3;  ///< At most so many drawings lead to it, since each one costs memory.
};

using Keys = std::vector<Key>;

/// Continues the keys by swinging between two poses, starting with `first`, up to frame `last`.
Keys swinging(Keys keys, const Pose& first, const Pose& second, int beat, int last);

/// Frames 1 to the last key's, named `base` and their number.
Kit animate(const std::string& name, const std::string& base, const Keys& keys,
            Irises irises = Irises::own);

void shiftFrames(Kit& kit, double x);

/// "w_char7Side_blink" and the like.
std::string wholeFrameName(CharID id, Posture posture, const std::string& what);
/// "Char7Side" and the like, with which the names of numbered frames begin.
std::string framePrefix(CharID id, Posture posture);

std::vector<Kit> largeKits(CharID id);
std::vector<Kit> smallKits(CharID id, Posture posture);

}  // namespace jumblix::content
