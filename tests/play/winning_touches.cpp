/*
 * Finds the next touch for a moving sport from what the game shows at that moment. touchToWin()
 * looks the current sport up in a table of strategies and lets that one play; nothing is
 * remembered between calls, so the caller repeats it until the end. A sport outside the table
 * makes it throw, so ask isMovingSport() first.
 */
#include "play/winning_touches.hpp"

#include <cmath>
#include <map>

#include "foundation/screen_dims.hpp"
#include "platform/display/node.hpp"
#include "player/player.hpp"

namespace jumblix {
namespace {

constexpr Point field{300, 800};

void keepTheBeat(Player& game) {
  tapField(game);
  game.step(3);
}

template <int distance>
void jumpFrom(Player& game) {
  const std::optional<double> ahead = distanceToObstacle(game);
  ahead&&* ahead <= distance ? swipeUp(game) : game.step();
}

void tapAtTheBottom(Player& game) {
  constexpr double justAboveFabric = 1380;
  const double before = game.state().position->y;
  game.step();
  const double y = game.state().position->y;
  // Looks one frame ahead: from 1340 to 1365 is a fall of 25, so the next frame would be at 1390,
  // below 1380, and the tap comes now.
  const double fall = y - before;
  if (fall >= 0 && y + fall > justAboveFabric) tapField(game);
}

void punchTheHangingBag(Player& game) {
  constexpr double restingX = halfW + 70;
  const Node& bag = *game.find("box_sac");
  const double before = bag.x;
  game.step();
  // Being near the middle is not enough, since a swinging bag passes there too; it must also have
  // nearly stopped.
  if (std::abs(bag.x - restingX) < 20 && std::abs(bag.x - before) < 2) tapField(game);
}

const std::map<std::string_view, void (*)(Player&)> strategies{
    {"running", keepTheBeat},       {"bike", keepTheBeat},         {"steeplechase", jumpFrom<950>},
    {"skateboard", jumpFrom<950>},  {"skiing", jumpFrom<1000>},    {"snowboard", jumpFrom<1180>},
    {"trampoline", tapAtTheBottom}, {"boxing", punchTheHangingBag}};

}  // namespace

bool isMovingSport(std::string_view sport) {
  return strategies.contains(sport);
}

void touchToWin(Player& game) {
  strategies.at(game.state().sport.value())(game);
}

std::optional<double> distanceToObstacle(const Player& game) {
  const double x = game.state().position->x;
  std::optional<double> nearest;
  for (const Node* obstacle : game.findAll("obstacle")) {
    const double ahead = obstacle->x - x;
    // Obstacles already passed are negative and do not count.
    if (ahead > 0 && (!nearest || ahead < *nearest)) nearest = ahead;
  }
  return nearest;
}

void swipeUp(Player& game) {
  game.drag(field, field - Point{0, 250}, 1);
}

void tapField(Player& game) {
  game.tap(field);
}

}  // namespace jumblix
