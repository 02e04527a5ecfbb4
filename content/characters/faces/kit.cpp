/*
 * Turns a few key poses into numbered frames and builds the names that frames go by. Keys may
 * first be extended by swinging; animate then fills in the frames between them, and shiftFrames
 * can move the finished kit.
 */
#include "content/characters/faces/kit.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace jumblix::content {
namespace {

const char* sideMark(Posture posture) {
  return posture == Posture::side ? "Side" : "";
}

}  // namespace

Keys swinging(Keys keys, const Pose& first, const Pose& second, int beat, int last) {
  // Needs at least one key and a positive beat, or the loop would not end. The last swing may be
  // cut short: from frame 6 with a beat of 3 up to 20, the keys fall on 9, 12, 15, 18 and 20.
  for (bool toFirst = true; keys.back().frame < last; toFirst = !toFirst) {
    keys.push_back({std::min(keys.back().frame + beat, last), toFirst ? first : second});
  }
  return keys;
}

Kit animate(const std::string& name, const std::string& base, const Keys& keys, Irises irises) {
  Kit kit{name, {}};
  const auto add = [&](const Pose& pose) {
    // The number comes from the count so far, so it matches the keys only if the first one is at
    // frame 1.
    kit.frames.push_back({fmt::format("{}{:02}", base, kit.frames.size() + 1), pose, irises});
  };
  add(keys.front().pose);
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const int frames = keys[i].frame - keys[i - 1].frame;
    if (frames < 1) throw std::logic_error("the keys of " + base + " are out of order");
    const int steps = std::min(keys[i].steps, frames);
    for (int frame = 1; frame <= frames; ++frame) {
      // Rounds to the nearest step, and the last frame reaches the key's pose exactly: 6 frames in
      // 3 steps show 1, 1, 2, 2, 3, 3.
      add(between(keys[i - 1].pose, keys[i].pose, (frame * steps + frames / 2) / frames, steps));
    }
  }
  return kit;
}

void shiftFrames(Kit& kit, double x) {
  for (KitFrame& frame : kit.frames) frame.shiftX = x;
}

std::string wholeFrameName(CharID id, Posture posture, const std::string& what) {
  return fmt::format("w_char{}{}_{}", charNum(id), sideMark(posture), what);
}

std::string framePrefix(CharID id, Posture posture) {
  return fmt::format("Char{}{}", charNum(id), sideMark(posture));
}

}  // namespace jumblix::content
