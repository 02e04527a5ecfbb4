/*
 * Joins the cookware's hooks to a hover dance, the water and the foods' twins: a placed food gets
 * its twin at once, and moveTwins then keeps it in step.
 */
#pragma once

#include "kitchen/appliances/common/cookware.hpp"
#include "kitchen/appliances/common/hover.hpp"
#include "kitchen/appliances/pot_water.hpp"
#include "kitchen/sound_family.hpp"

namespace jumblix::kitchen {

/// Foods jump about in its boiling water, until the child touches them.
class Pot final : public Cookware {
public:
  explicit Pot(const ApplianceParams& params);

  void onFoodEnter(Callback<> onAnimateLoop) override { hover_.start(std::move(onAnimateLoop)); }
  void onFoodLeave() override { hover_.stop(); }

private:
  Node& addSolidPotAndLid();

  void heatUp() override;
  void coolDown() override;
  void reset() override { water_.setShown(false); }
  void onPlaced(Food& food) override { water_.addTwin(food); }
  void onEnterZone(Food& food) override;
  void onLeaveZone(Food& food) override;
  void dragInside(Food& food, const TouchEvent& event) override;

  void moveTwins();

  SoundFamily stirs_;
  // Must stay declared before hover_, whose initializer moves the vessel in front of the water
  // that this one adds.
  PotWater water_;
  Hover hover_;
  Handle<Group> steamSnapshot_;
  Handle<Emitter> steam_;
};

}  // namespace jumblix::kitchen
