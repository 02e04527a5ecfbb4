#pragma once

#include "kitchen/appliances/common/basic_appliance.hpp"
#include "kitchen/foods/cooking.hpp"

namespace jumblix::kitchen {

struct CookwareParams {
  std::string_view soundsDir;
  std::vector<SoundDef> sounds;
  std::string_view vessel;  ///< The frame, and the shape, that the foods lie in.
  Rect cookingZone;
  Rect dropArea = cookingZone;  ///< Into which a dropped food is moved.
  Handle<Node> dial;
  OwnSteam foodSteam = OwnSteam::shown;
};

/// What the pan and the pot have in common: they are hot for the whole of their zoom, and a food
/// cooks for as long as it lies in their cooking zone.
class Cookware : public BasicAppliance {
public:
  void removedFood(Food& food) override;

protected:
  Cookware(const ApplianceParams& params, const CookwareParams& cookware);

  virtual void heatUp() = 0;
  virtual void coolDown() = 0;
  /// At the zoom-out, of a food that was dropped in and no longer cooks.
  virtual bool keepsStray(const Food& /*food*/) const { return false; }
  virtual void onEnterZone(Food& /*food*/) {}
  /// Also when it is pushed out or handed back.
  virtual void onLeaveZone(Food& /*food*/) {}

  Node& vessel() const { return *vessel_; }
  Group& foodGroup() const { return *foodGroup_; }
  /// Every food that has been dropped in during this zoom.
  const FoodList& dropped() const { return dropped_; }
  bool cooks(const Food& food) const { return containsFood(cooking_, food); }

  /// A picture of it as seen from afar, which fades away for the zoom.
  void addCover(Node& cover) { covers_.emplace_back(cover); }
  /// It shows once the dial has turned, and lasts until the zoom-out.
  void addHeatEmitter(std::string_view file, Point position, double yScale);

private:
  void begin() final;
  void take(Food& food, bool droppedWhileZoomed) final;
  void finish(const HandlePlacedFoods& handlePlacedFoods) final;

  void onZoneContact(const CollisionEvent& event);
  void fadeCovers(double alpha);

  Rect dropArea_;
  Handle<Node> dial_;
  OwnSteam foodSteam_;
  Handle<Node> vessel_;
  Handle<Group> heatGroup_;
  Handle<Group> foodGroup_;
  std::vector<Handle<Node>> covers_;
  FoodList dropped_;
  FoodList cooking_;  // The oldest first.
};

}  // namespace jumblix::kitchen
