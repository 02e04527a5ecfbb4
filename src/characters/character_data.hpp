#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/char_record.hpp"
#include "platform/core/callback.hpp"

namespace jumblix {

class GameData;

/// The character that the child is playing with.
CharID currentCharID(const GameData& gameData);

/// The order of the dressing room's menu, and the order in which the characters are won.
inline constexpr PerCharacter<CharID> charactersPool{CharID::char7, CharID::char4, CharID::char2,
                                                     CharID::char8, CharID::char5, CharID::char1};

enum class WeightChange { up, down };

/// `later` leaves the writing to savePersistentData, or to the next saved change.
enum class Save { now, later };

struct StarTotal {
  int won = 0;
  int possible = 0;
};

/// The six characters' records. Their files are read once, when this is made, and a character's
/// file is written whenever one of its saved values changes.
class CharacterData {
public:
  static std::string fileName(CharID id);

  CharacterData(Files& files, const std::vector<std::string>& sportIDs, int maxStarsPerSport);

  /// `checkSize` is called after every changeWeight, also when the size class stays.
  void initFromCharacter(Callback<> checkSize) { checkSize_ = std::move(checkSize); }

  /// The reference lasts as long as this object, and always shows the present values.
  const CharRecord& record(CharID id) const { return records_.at(charIndex(id)); }

  /// Shoes cannot be changed.
  void setWorn(CharID id, ClothesArea area, int clothID);
  /// Both do nothing for an animal. Stepping goes round at the ends.
  void setSkinColor(CharID id, int index, Save when = Save::now);
  void setColorUpDown(CharID id, int steps, Save when = Save::now);
  /// Does nothing while the record has no hunger flag.
  void setHungry(CharID id, bool hungry);
  /// Answers the new weight. Eating also ends hunger.
  double changeWeight(CharID id, double amount, WeightChange direction);

  /// Nothing for an id that is no sport's.
  std::optional<int> getNumStars(CharID id, std::string_view sportID) const;
  /// Stars never go down.
  void setNumStars(CharID id, std::string_view sportID, int stars);
  StarTotal getTotalNumStars(CharID id) const;

  /// Opens the first locked character of the pool, if there is one.
  std::optional<CharID> unlockCharacter();
  void savePersistentData(CharID id);

private:
  CharRecord& edit(CharID id) { return records_.at(charIndex(id)); }
  template <class Field, class Value>
  void change(CharID id, Field& field, Value value, Save when = Save::now);

  Files& files_;
  int maxStarsPerSport_;
  PerCharacter<CharRecord> records_;
  Callback<> checkSize_;
};

}  // namespace jumblix
