#pragma once

#include <array>

#include "kitchen/foods/food.hpp"
#include "platform/display/group.hpp"

namespace jumblix {
struct Services;
}

namespace jumblix::kitchen {

class FoodHandling;
struct KitchenArt;

/// In the order in which they are made, and in which a held food is tested against their zones.
enum class ApplianceID { blender, microwave, oven, pot, pan, cuttingBoard };

inline constexpr std::array allAppliances{ApplianceID::blender, ApplianceID::microwave,
                                          ApplianceID::oven,    ApplianceID::pot,
                                          ApplianceID::pan,     ApplianceID::cuttingBoard};

template <class T>
using PerAppliance = std::array<T, allAppliances.size()>;

constexpr std::size_t applianceIndex(ApplianceID id) {
  return static_cast<std::size_t>(id);
}

/// The oven, which is made before the pot and the pan, leaves two of its dials here for them.
struct StoveDials {
  Handle<Node> potDial;
  Handle<Node> panDial;
};

/// What the room hands to a new appliance. All of it outlives the appliance.
struct ApplianceParams {
  const Services& services;
  const KitchenArt& art;
  const FoodHandling& foods;
  /// Empty, and placed and scaled in its layer: the appliance draws itself about the origin.
  Group& group;
  StoveDials& dials;
  /// An empty group on the wall, anchored by its children, for the cutting board's knives.
  Group& knifeRack;
  double fridgeWidth = 0;
};

/// What an appliance gives back at the end of a zoom.
struct HandBack {
  FoodList placedFoods;   ///< These stay in the game.
  FoodList blendedFoods;  ///< These have become a drink, whose colour is `mixedColor`.
  Color mixedColor = black;
};

using HandlePlacedFoods = Callback<void(const HandBack&)>;

/// Something that the kitchen zooms in on. It lives for one visit, and the room alone calls it.
class Appliance {
public:
  virtual ~Appliance() = default;

  Group& group() const { return *group_; }

  /// A held food has lingered over it. It starts its hover animation, unless that runs already, and
  /// calls `onAnimateLoop` at once and at every cycle; onFoodLeave may come from inside that call.
  virtual void onFoodEnter(Callback<> onAnimateLoop) = 0;
  /// Ends the hover animation. Harmless when none runs.
  virtual void onFoodLeave() = 0;

  /// Asked before a zoom-in, and before a food is dropped into it while it is zoomed.
  virtual bool canDropObject() const { return true; }
  /// At the start of its zoom-in, where `food` is null after a tap, and for every food that is
  /// dropped on it later. The food is `inActivity` and free of any finger, but still has the room's
  /// body and touch handler.
  virtual void onFoodDropped(Food* food, bool droppedWhileZoomed) = 0;
  /// The zoom-in has ended.
  virtual void onZoomed() {}
  /// At every move of a food that is dragged outside it while it is zoomed.
  virtual void dragWhenZoomed() {}
  /// While it is zoomed, just before any food is taken out of the room.
  virtual void removedFood(Food& /*food*/) {}

  /// It stops, and calls `handlePlacedFoods` exactly once, now or after an animation. The room
  /// takes the foods from any finger that still holds them.
  virtual void prepareForZoomOut(HandlePlacedFoods handlePlacedFoods) = 0;
  virtual void didZoomOut() {}

protected:
  explicit Appliance(const ApplianceParams& params) : group_(params.group) {}

private:
  Handle<Group> group_;
};

}  // namespace jumblix::kitchen
