#include "sports/room/sport_completion.hpp"

#include "characters/character_data.hpp"
#include "platform/files/files.hpp"
#include "shell/game_data.hpp"
#include "sports/sports_data.hpp"

namespace jumblix::sports {
namespace {

constexpr PerSize<int> sportsUntilHungry{4, 5, 5};
constexpr int openSportsForReview = 12;

}  // namespace

SportCompletion::SportCompletion(SavedGame saved)
    : saved_(std::move(saved)),
      charID_(currentCharID(saved_.gameData)),
      isHungry_(saved_.characterData.record(charID_).hungry()) {}

/// The stars, the next sport, the prize and the cycle are saved in several files. A stop between
/// two of them would lose the prize for good, since only the opening of a sport wins one.
Outcome SportCompletion::record(const SportRecord& sport, int stars) {
  Outcome outcome;
  saved_.files.writeTogether([&] { outcome = keepBooks(sport, stars); });
  return outcome;
}

Outcome SportCompletion::keepBooks(const SportRecord& sport, int stars) {
  Outcome outcome{.review = decideReview(stars)};
  countTowardsHunger();
  if (stars == 0) return outcome;

  saved_.characterData.setNumStars(charID_, sport.id, stars);
  const SportUnlock unlock = saved_.sportsData.unlockSport(sport.id);
  outcome.opened = unlock.opened;
  if (unlock.opened) saved_.gameData.setSportToPlay(unlock.opened->id);
  if (unlock.winsPrize()) {
    outcome.prize = winPrize();
    saved_.gameData.stepNumSportsPlayed();
  }
  return outcome;
}

std::optional<ReviewRequest> SportCompletion::decideReview(int stars) {
  if (saved_.gameData.getGameCompleteOnce()) {
    return stars > 0 ? std::optional(ReviewRequest::timeCheck) : std::nullopt;
  }

  const int numOpen = saved_.sportsData.getNumSportsUnlocked();
  if (numOpen == numSports) saved_.gameData.setGameCompleteOnce();
  if (numOpen == numSports || numOpen == openSportsForReview) return ReviewRequest::atOnce;
  return std::nullopt;
}

void SportCompletion::countTowardsHunger() {
  const SizeClass size = saved_.characterData.record(charID_).size();
  if (++numFinished_ < sportsUntilHungry[sizeIndex(size)]) return;

  numFinished_ = 0;
  isHungry_ = true;
  saved_.characterData.setHungry(charID_, true);
}

/// When none of the kind that is due is left, the other kind stands in.
std::optional<Prize> SportCompletion::winPrize() {
  const bool foodIsDue = saved_.gameData.getItemTypeToUnlock() == ItemType::food;
  for (const bool food : {foodIsDue, !foodIsDue}) {
    const auto prize = food ? std::optional<Prize>(saved_.unlockFood())
                            : std::optional<Prize>(saved_.characterData.unlockCharacter());
    if (prize) return prize;
  }
  return std::nullopt;
}

}  // namespace jumblix::sports
