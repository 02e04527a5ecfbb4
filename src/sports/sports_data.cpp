/*
 * Keeps one bit per sport, in catalogue order, and saves the unbroken run of open sports from the
 * first one on. Ids are turned into indexes through the catalogue, and an unknown id counts as
 * closed.
 */
#include "sports/sports_data.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/journal.hpp"
#include "shell/game_data.hpp"
#include "shell/saved_values.hpp"

namespace jumblix {
namespace {

std::optional<std::size_t> indexOf(std::string_view id) {
  const SportRecord* sport = findSport(id);
  if (!sport) return std::nullopt;
  return indexOf(*sport);
}

}  // namespace

SportsData::SportsData(const Platform& platform, GameData& gameData)
    : platform_(platform), gameData_(gameData) {
  // The first sport is open before the file is read, so one can be played even if reading fails. A
  // rejected file is then overwritten.
  open_.set(0);
  if (!restore(readSaveFile(platform_.files, fileName))) save();
}

SportUnlock SportsData::unlockSport(std::string_view finishedID) {
  if (isAllSportsUnlocked()) return {.allUnlocked = true};
  const auto index = indexOf(finishedID);
  if (!index || !open_[*index] || isNextSportUnlocked(finishedID)) return {};

  // The index stays in range, because isNextSportUnlocked answers true for the last sport and the
  // method has already returned.
  open_.set(*index + 1);
  save();
  return {.opened = &getAllSports()[*index + 1]};
}

void SportsData::forceUnlockAllSports() {
  open_.set();
  gameData_.setGameCompleteOnce();
  save();
}

bool SportsData::isSportUnlocked(std::string_view id) const {
  const auto index = indexOf(id);
  return index && open_[*index];
}

bool SportsData::isNextSportUnlocked(std::string_view id) const {
  const auto index = indexOf(id);
  return index && (*index + 1 == open_.size() || open_[*index + 1]);
}

int SportsData::getSportNumByName(std::string_view id) const {
  const auto index = indexOf(id);
  if (!index) platform_.journal.log("WARNING: There is no sport with name: " + std::string(id));
  return static_cast<int>(index.value_or(0)) + 1;
}

// With sports 0, 1 and 3 open this gives 2, where count() would give 3.
std::size_t SportsData::numOpenInARow() const {
  std::size_t count = 0;
  while (count < open_.size() && open_[count]) ++count;
  return count;
}

/// The sports named before the first bad entry stay open for this run.
bool SportsData::restore(const Json& saved) {
  if (!saved.is_array() || saved.size() > open_.size()) return false;
  for (const Json& entry : saved) {
    const auto index = indexOf(textOf(entry).value_or(""));
    if (!index) return false;
    open_.set(*index);
  }
  // Duplicates and gaps fail here: "running" twice has two entries but opens one sport.
  return numOpenInARow() == saved.size();
}

void SportsData::save() {
  auto ids = getSportIDs();
  ids.resize(numOpenInARow());
  writeSaveFile(platform_.files, fileName, ids);
}

}  // namespace jumblix
