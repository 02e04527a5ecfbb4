/*
 * Moves the help hand through swipes of one fixed length, both to demonstrate an exercise and to
 * remind a child who has stopped. A single mapping from a direction to its opposite, its gesture
 * and its unit vector feeds them. A demonstration goes on from where the hand has come to, while a
 * reminder chains two swipes, the second begun by the end of the first.
 */
#include "sports/gym/swipe_hints.hpp"

#include "shell/help_hand.hpp"

namespace jumblix::sports {
namespace {

constexpr double demoSwipeDist = 500;

struct Way {
  RepPosition opposite;
  SwipeDirection swipe;
  Point unit;
};

// The unit vectors follow the screen, where y grows downwards, so up is -1.
constexpr Way wayOf(RepPosition dir) {
  switch (dir) {
    case RepPosition::up: return {RepPosition::down, SwipeDirection::up, {0, -1}};
    case RepPosition::down: return {RepPosition::up, SwipeDirection::down, {0, 1}};
    case RepPosition::left: return {RepPosition::right, SwipeDirection::left, {-1, 0}};
    case RepPosition::right: break;
  }
  return {RepPosition::left, SwipeDirection::right, {1, 0}};
}

}  // namespace

RepPosition getOppositeDir(RepPosition dir) {
  return wayOf(dir).opposite;
}

HelpParams SwipeHints::swipe(Point from, RepPosition dir) const {
  return {.x = from.x,
          .y = from.y,
          .group = group_,
          .type = Gesture::swipe,
          .subType = wayOf(dir).swipe,
          .dist = demoSwipeDist,
          .firstDelay = 150ms,
          .loops = 1};
}

void SwipeHints::demonstrate(RepPosition dir, bool first, Callback<> onBegin) {
  HelpParams params = swipe(first ? centre_ : hand_.getHelpHandPosition(), dir);
  params.onLoopsStart = std::move(onBegin);
  hand_.startHelp(std::move(params));
}

void SwipeHints::remind(RepPosition dir, const Callback<>& onEnd) {
  // Starting half a swipe early puts the centre in the middle of the path: for up, the hand goes
  // from 250 below it to 250 above.
  HelpParams out = swipe(centre_ - wayOf(dir).unit * (demoSwipeDist / 2), dir);
  out.onLoopsEnd = {life_, [this, dir, onEnd] {
                      // The position is read only when the way out has ended, so the way back
                      // begins where the hand then is.
                      HelpParams back = swipe(hand_.getHelpHandPosition(), getOppositeDir(dir));
                      back.onLoopsEnd = onEnd;
                      hand_.startHelp(std::move(back));
                    }};
  hand_.startHelp(std::move(out));
}

void SwipeHints::stop() {
  hand_.stopHelp({.reset = true, .keepInGroup = true});
}

}  // namespace jumblix::sports
