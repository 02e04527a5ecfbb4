#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "characters/ids.hpp"
#include "platform/core/color.hpp"

namespace jumblix {

enum class Reaction { refuse, dislike, neutral, like, burn };

/// One of the list is drawn at random, so repeating a reaction makes it likelier.
using ReactionList = std::vector<Reaction>;

/// How the characters take a food in one state.
struct Taste {
  struct Custom {
    std::vector<int> charNums;
    ReactionList list;
  };

  ReactionList usual;
  std::vector<Custom> custom;

  /// The character's own list, or else the usual one. Empty when the catalogue has neither.
  const ReactionList& of(CharID id) const;
};

/// The appliance that a character's talk balloon suggests for a raw food.
enum class CookingHint { pan, oven, micro, pot };

struct FridgePlace {
  int shelf = 1;  ///< From 1 at the top.
  double x = 0;   ///< Of the food's centre, from the middle of the shelf.
};

/// One row of the catalogue.
struct FoodKind {
  std::string_view id;  ///< Also names its sheet frame and its physics shape.
  FridgePlace place;
  std::optional<FridgePlace> vegPlace;  ///< Only what the vegetarian fridge shows has one.
  double y = 0;                         ///< Of its centre, from the shelf line.
  Color color;                          ///< Of its crumbs and of its drink.
  double cal = 0;
  double rot = 0;  ///< In the fridge.
  double fridgeSc = 0.65;
  double popScale = 0.9;  ///< As a prize.
  std::optional<double> blenderRot;
  int cookedColorVar = 1;  ///< 2 is the lighter tint.
  std::vector<CookingHint> balloon;
  Taste reactCooked;
  Taste reactRaw;         ///< When empty, the cooked one serves.
  Taste reactBlended;     ///< When empty, the raw or cooked one serves.
  bool unlocked = false;  ///< From the start.

  bool isVeg() const { return vegPlace.has_value(); }
  /// The weight that the whole food adds.
  double addsWeight() const { return cal * 0.015; }
};

/// In the order of the full fridge, which is also the order in which foods are won.
std::span<const FoodKind> foodCatalogue();
/// Null for an id that is no food's.
const FoodKind* findFood(std::string_view id);

}  // namespace jumblix
