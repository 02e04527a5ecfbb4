#pragma once

#include "kitchen/appliances/blender_switch.hpp"
#include "kitchen/appliances/common/basic_appliance.hpp"
#include "kitchen/appliances/common/hover.hpp"

namespace jumblix {
class Liquid;
}

namespace jumblix::kitchen {

/// The mean of the foods' colours, whatever their sizes. Black without any.
Color getMixedColor(const FoodList& blendedFoods);

/// Melts every food that reaches its blade into a liquid, which leaves the zoom as a drink.
class Blender final : public BasicAppliance {
public:
  explicit Blender(const ApplianceParams& params);

  void onFoodEnter(Callback<> onAnimateLoop) override { hover_.start(std::move(onAnimateLoop)); }
  void onFoodLeave() override { hover_.stop(); }
  void removedFood(Food& food) override { eraseFood(foodsInBlender_, food); }

private:
  void begin() override;
  void take(Food& food, bool droppedWhileZoomed) override;
  void onPlaced(Food& /*food*/) override { jar_->toFront(); }
  void finish(const HandlePlacedFoods& handlePlacedFoods) override;
  void reset() override;

  Node& addBaseAndSwitch();
  bool onSwitchTap();
  void startBlending();
  void onBladeContact(const CollisionEvent& event);
  void blendFood(Food& food);
  void pourLiquid(const Food& food);

  Handle<Group> liquidGroup_;  // The melting foods. Shows only inside the jar, as the liquid does.
  BlenderSwitch switch_;
  Handle<Node> blade_;
  Handle<Node> jar_;
  Handle<Node> cap_;
  Hover hover_;
  Handle<Liquid> liquid_;  // From the first food of a zoom.
  FoodList foodsInBlender_;
  FoodList blendedFoods_;  // Most of them have left the screen.
};

}  // namespace jumblix::kitchen
