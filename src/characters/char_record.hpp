#pragma once

#include <map>
#include <optional>
#include <string>

#include "characters/ids.hpp"
#include "platform/core/color.hpp"
#include "platform/files/json.hpp"

namespace jumblix {

inline constexpr double maxWeight = 100;

/// Nothing outside 0 to maxWeight.
std::optional<SizeClass> getSizeFromWeight(double weight);

/// How many skin colours there are.
int getNumColors();
/// `index` counts from 1.
Color skinColorAt(int index);

/// What the game remembers of one character.
struct CharRecord {
  CharID id{};
  double weight = 1;
  int tops = 1;
  int pants = 1;
  std::optional<int> skinColor;  ///< For skinColorAt. Only the children have one.
  bool lightFrontHand = false;   ///< The side view draws the near arm lighter.
  bool unlocked = false;
  std::map<std::string, int, std::less<>> stars;  ///< The best so far, for every sport id.
  /// Never saved. A character that was won during this run has none, and so cannot get hungry,
  /// until it has eaten.
  std::optional<bool> isHungry;

  SizeClass size() const;
  /// The id of what it wears there. Everyone wears shoes 1.
  int worn(ClothesArea area) const;
  /// Only the animals have one.
  std::optional<Color> handColor() const;
  /// For the patches that grip equipment: the hand colour, or else the skin colour.
  Color patchColor() const;
  bool hungry() const { return isHungry.value_or(false); }
};

/// The record's saved values.
Json toJson(const CharRecord& record);
/// Takes every good value of a save file into the record, and answers whether all were good.
bool restore(CharRecord& record, const Json& saved, int maxStarsPerSport);

}  // namespace jumblix
