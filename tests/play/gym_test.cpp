/*
 * Exercises in the sports room, driven by swipes as a child would make them. A set waits for the
 * countdown's last sound, then plays each repetition as two halves, away from the starting posture
 * and back, each lasting until the game's clip is over. The rest opens and scrolls the sport bar
 * and reads stars from the save file or the pop-up.
 */
#include "play/gym_test.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/device/device.hpp"
#include "platform/display/graphic.hpp"
#include "platform/display/group.hpp"
#include "sports/gym/swipe_hints.hpp"
#include "sports/room/star_colors.hpp"

namespace jumblix {

void GymTest::waitToSee(std::string_view what, Millis limit) {
  waitUntil([&] { return game->find(what) != nullptr; }, what, limit);
}

void GymTest::waitForGo() {
  // Earlier sets leave their sounds in the journal, so only a rise in the count means a new start.
  const int before = timesPlayed("beep1_go.mp3");
  waitUntil([&] { return timesPlayed("beep1_go.mp3") > before; }, "GO", 30s);
}

void GymTest::swipe(RepPosition dir) {
  constexpr Point from{900, 700};
  // Up and left are negative: a swipe up goes from (900, 700) to (900, 500).
  const double reach = dir == RepPosition::up || dir == RepPosition::left ? -200 : 200;
  const bool vertical = dir == RepPosition::up || dir == RepPosition::down;
  game->drag(from, from + (vertical ? Point{0, reach} : Point{reach, 0}), 1);
}

void GymTest::playHalf(RepPosition dir) {
  swipe(dir);
  // A failed assertion leaves only this method; playReps goes on with its next half.
  ASSERT_TRUE(game->state().clip) << "the swipe was not taken";
  waitUntil([this] { return !game->state().clip; }, "the end of the half");
}

void GymTest::playReps(int count, int slow) {
  const RepPosition start = findSport(game->state().sport.value())->initPos.value();
  for (int rep = 0; rep < count; ++rep) {
    if (rep < slow) game->wait(3100ms);
    playHalf(sports::getOppositeDir(start));
    playHalf(start);
  }
}

void GymTest::playSet(int slow) {
  waitForGo();
  playReps(game->state().sport == "lateral_bends" ? 8 : 15, slow);
  game->wait(1800ms);
}

void GymTest::openBar() {
  const Node& bar = *game->find("sportsBar");
  const double right = game->platform.device.visibleArea().right;
  // A bar already slid in is left alone, since another tap could close it.
  if (bar.x > right - 200) game->tap({right - 70, 768});
  game->wait(400ms);
}

void GymTest::choose(std::string_view icon) {
  openBar();
  const std::string frame = fmt::format("sports_icons/{}", icon);
  // Measured again after each arrow. An icon at y 1500 needs botArrow until it is at 1380 or less.
  for (Point at = centreOf(frame); at.y < 150 || at.y > 1380; at = centreOf(frame)) {
    tap(at.y < 150 ? "topArrow" : "botArrow");
    game->wait(800ms);
  }
  tap(frame);
}

int GymTest::savedStars(const std::string& sport, int character) const {
  return savedFile(fmt::format("charData_{:02}.json", character)).at("stars").at(sport);
}

int GymTest::starsOnPopUp() {
  game->wait(600ms);
  // Every big star must be a Graphic, or the cast throws.
  return static_cast<int>(std::ranges::count_if(game->findAll("star_big"), [](const Node* star) {
    return dynamic_cast<const Graphic&>(*star).fill == sports::goldStarColor;
  }));
}

}  // namespace jumblix
