#pragma once

#include "foundation/maths/axis.hpp"
#include "foundation/sounds/sound_table.hpp"
#include "kitchen/appliances/appliance.hpp"
#include "kitchen/foods/food_handling.hpp"

namespace jumblix::kitchen {

class SoundFamily;

/// What all six appliances have in common: bodies that are on only during their zoom, and the way
/// in which a food is taken in and dragged about.
class BasicAppliance : public Appliance {
public:
  bool canDropObject() const override { return phase_ != Phase::leaving; }
  void onFoodDropped(Food* food, bool droppedWhileZoomed) final;
  void prepareForZoomOut(HandlePlacedFoods handlePlacedFoods) final;
  void didZoomOut() final;

protected:
  /// `soundsDir` is its own folder among the kitchen's.
  BasicAppliance(const ApplianceParams& params, std::string_view soundsDir,
                 const std::vector<SoundDef>& sounds);

  /// A zoom on it has begun. It is in use, and its bodies are on.
  virtual void begin() = 0;
  virtual void take(Food& food, bool droppedWhileZoomed) = 0;
  /// In place of `take`, for a zoom that a tap has begun.
  virtual void beginEmpty() {}
  /// It is no longer in use. Its bodies must be off when it hands back: in the physics world all
  /// appliances lie on top of each other.
  virtual void finish(const HandlePlacedFoods& handlePlacedFoods) = 0;
  /// The zoom-out has ended.
  virtual void reset() {}

  /// A food that `takeIn` was given has come to its place, and has its body.
  virtual void onPlaced(Food& /*food*/) {}
  /// The touches of a food that has been placed.
  virtual void dragInside(Food& food, const TouchEvent& event) { food.followTouch(event); }
  /// Whether the child may use its controls and the foods in it.
  virtual bool takesTouches() const { return inUse(); }

  /// From the start of its zoom-in until the child asks to leave.
  bool inUse() const { return phase_ == Phase::inUse; }
  bool leaving() const { return phase_ == Phase::leaving; }

  /// Moves a food into the group, at its natural size, and then into the area.
  void takeIn(Food& food, Group& into, const FoodArea& area, bool droppedWhileZoomed);
  /// Lets a food in one of its groups fall, and be dragged.
  void place(Food& food);
  /// When the list is too long, its oldest food leaves it and fades away.
  void pushOutOldest(FoodList& list, std::size_t maximumFood);

  /// Makes the node a fixed part that only the foods in it meet. It starts switched off.
  void addBody(Node& node, std::vector<Fixture> fixtures);
  void setBodiesActive(bool active);
  /// The family must be a member of the appliance.
  void addKnocks(Node& obstacle, SoundFamily& knocks, Axis axis = Axis::y);

  const Services& services_;
  const KitchenArt& art_;
  const FoodHandling& foods_;
  const std::string soundsDir_;
  SoundTable sounds_;
  Lifetime use_;  ///< Ends, and starts afresh, when the child asks to leave.
  Lifetime life_;

private:
  enum class Phase { idle, inUse, leaving };

  Phase phase_ = Phase::idle;
  std::vector<Handle<Node>> bodies_;
};

}  // namespace jumblix::kitchen
