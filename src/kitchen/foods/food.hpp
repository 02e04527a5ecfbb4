#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kitchen/food_catalogue.hpp"
#include "kitchen/physics/shape_set.hpp"
#include "platform/display/graphic.hpp"

namespace jumblix {
class Emitter;
}

namespace jumblix::kitchen {

class Food;

using FoodPtr = std::shared_ptr<Food>;
using FoodList = std::vector<FoodPtr>;

inline constexpr int totalCookFrames = 60;

/// Where a food stands in the fridge.
struct FridgeSpot {
  int shelf = 1;
  Point position;  ///< From the middle of the shelf line.
  double rotation = 0;
  double sc = 1;  ///< Includes `imgScale`. The scales in the room are multiples of it.
};

/// How the current character takes one piece. Drawn once, when the piece is put in the fridge.
struct FoodReactions {
  Reaction reactCooked = Reaction::like;
  Reaction reactRaw = Reaction::like;
  Reaction reactBlendedCooked = Reaction::like;
  Reaction reactBlendedRaw = Reaction::like;
  Reaction worstReactRaw = Reaction::like;
  Reaction bestReactCooked = Reaction::like;
};

/// All that a piece inherits from the food that it was cut from.
struct FoodTraits {
  const FoodKind* kind = nullptr;
  int foodIndex = 1;  ///< Its place among the foods of the present fridge, from 1.
  FridgeSpot fridge;
  FoodReactions reactions;
  double slicedSize = 1;        ///< Its share of one whole food.
  int cookFrames = 0;           ///< From 0, raw, to totalCookFrames.
  bool alreadyDropped = false;  ///< It has been let go outside the fridge before.

  std::string_view id() const { return kind->id; }
  bool isRaw() const { return cookFrames == 0; }
  /// Of its crumbs and its drink: the catalogue's, down to three quarters when fully cooked.
  Color cookedColor() const;
  /// The colour filter for its cookFrames.
  ColorPolynomial tint() const;
};

struct CookingState {
  bool isCooking = false;
  Millis startCookTime{};
  std::optional<Millis> stopCookTime;  ///< Empty while it cooks.
  Millis stopSteamTime{};
  Handle<Emitter> steam;
  Task steamRemoval;
};

/// One piece of food. Its picture owns it, so a callback that the picture owns or holds may capture
/// it by reference, and it lasts to the end of the frame in which the picture is removed. Whoever
/// keeps it longer holds a FoodPtr and asks `exists`. What only one appliance needs to know of a
/// food goes into an Attachment of the picture.
class Food : public FoodTraits, public std::enable_shared_from_this<Food> {
public:
  /// Makes the picture a food, and tints it.
  static Food& make(Graphic& picture, const FoodTraits& traits);
  /// Null for a node that is no food, or has been removed.
  static Food* of(const Node& node);
  /// Makes the target a food like this one. The caller then sets its size and outline.
  Food& cloneParams(Graphic& target) const { return make(target, *this); }

  Food(const Food&) = delete;
  Food& operator=(const Food&) = delete;

  FoodPtr ptr() { return shared_from_this(); }
  bool exists() const { return static_cast<bool>(picture_); }
  /// Safe to write to also after its removal.
  Graphic& node() const { return *picture_; }
  Body* body() const { return picture_->body(); }
  /// None without a body.
  Point velocity() const;

  // One finger holds a food at a time, by one joint. Points are in content units.
  bool isFocus() const;
  bool isHeldBy(FingerID finger) const;
  /// Gives it to that finger, taking it from any other.
  void hold(FingerID finger);
  /// Ties its body to the finger, in place of any joint that it has.
  void tie(Point finger);
  /// False when it is not tied.
  bool pullTo(Point finger);
  void untie();
  /// Unties it, releases the focus and clears its sound marks. It keeps its speed.
  void letGo();
  /// The whole of a plain drag, as inside an appliance: call it with every phase.
  void followTouch(const TouchEvent& event);

  // A cut piece.
  bool isSliced = false;          ///< Its natural scale is 1 in both art sets.
  std::vector<Point> polyPoints;  ///< Its outline, in the slicer's terms.
  Pieces physicsShape;            ///< Empty: the body is that of the whole food.

  CookingState cooking;

  bool touchEnabled = true;
  bool toBeRemoved = false;  ///< It is on its way out of the scene.
  bool picked = false;       ///< It has left the fridge.
  bool inActivity = false;   ///< It has been handed to an appliance.
  /// Of a food that was lifted during a zoom, and grows on its way to the appliance.
  std::optional<double> scaleToFullStart;
  Task myTimer;  ///< Its removal, or the check whether the character catches it.

private:
  Food(Graphic& picture, const FoodTraits& traits) : FoodTraits(traits), picture_(picture) {}

  Handle<Graphic> picture_;
};

/// Answers whether it was in the list.
inline bool eraseFood(FoodList& list, const Food& food) {
  return std::erase_if(list, [&food](const FoodPtr& listed) { return listed.get() == &food; }) > 0;
}

bool containsFood(const FoodList& list, const Food& food);

}  // namespace jumblix::kitchen
