/*
 * Ties swipes, foods and the inviting dance together behind the hooks of BasicAppliance. The
 * slicer's pool holds the foods that can be cut, and the hover starts in onFoodEnter() and ends in
 * onFoodLeave() or begin().
 */
#pragma once

#include "kitchen/appliances/common/basic_appliance.hpp"
#include "kitchen/appliances/common/hover.hpp"
#include "kitchen/appliances/slicing/slicer.hpp"
#include "kitchen/appliances/swipe_guide.hpp"
#include "kitchen/sound_family.hpp"

namespace jumblix::kitchen {

/// A swipe across it cuts every food in its way. The knives on the wall belong to it.
class CuttingBoard final : public BasicAppliance {
public:
  explicit CuttingBoard(const ApplianceParams& params);

  void onFoodEnter(Callback<> onAnimateLoop) override { hover_.start(std::move(onAnimateLoop)); }
  void onFoodLeave() override { hover_.stop(); }
  void onZoomed() override;
  // Keeps the pool in step, so that a food that has gone is neither cut nor handed back.
  void removedFood(Food& food) override { slicer_.removeFromObjectPool(food); }

private:
  void addSwipeAreaAndWalls(double fridgeWidth);
  void addBoard();

  void begin() override;
  void take(Food& food, bool droppedWhileZoomed) override;
  void dragInside(Food& food, const TouchEvent& event) override;
  void finish(const HandlePlacedFoods& handlePlacedFoods) override;

  void onSwipe(const TouchEvent& event);
  void handleSlice(const Slicer::Slice& slice);

  SoundFamily cuts_;
  SoundFamily swings_;
  SoundFamily bounces_;
  SoundFamily borderHits_;
  Slicer slicer_;
  SwipeGuide guide_;
  Hover hover_;
  Handle<Node> swipeArea_;
  // Its bottom comes from addBoard(), the rest from addSwipeAreaAndWalls().
  FoodArea landingArea_;
  bool handShown_ = false;  // In this zoom.
  // Set when a touch begins, spent by its first swing.
  bool swingArmed_ = false;
};

}  // namespace jumblix::kitchen
