#pragma once

#include <optional>

#include "kitchen/appliances/common/basic_appliance.hpp"
#include "kitchen/appliances/common/door.hpp"
#include "kitchen/sound_family.hpp"

namespace jumblix::kitchen {

struct CabinetParams {
  std::string_view soundsDir;
  std::vector<SoundDef> sounds;  ///< Besides those of its door.
  Point offset;                  ///< Of all its parts, from its origin.
  std::size_t maximumFood;
};

struct CabinetWalls {
  Rect left;
  Rect right;
  Rect bottom;
  Rect top;
};

/// What the microwave and the oven have in common: foods lie between unseen walls and cook behind a
/// door, and are handed back once that stands open.
class Cabinet : public BasicAppliance {
public:
  void dragWhenZoomed() override;
  void removedFood(Food& food) override { eraseFood(inside_, food); }

protected:
  Cabinet(const ApplianceParams& params, const CabinetParams& cabinet);

  /// Both may find that the door cannot move now. Opening stops the cooking.
  virtual void openDoor() = 0;
  virtual void closeDoor() = 0;
  /// The door has shut on a cabinet that is in use.
  virtual void run() = 0;

  void take(Food& food, bool droppedWhileZoomed) override;
  void beginEmpty() override { openDoor(); }
  void finish(const HandlePlacedFoods& handlePlacedFoods) override;
  void reset() override { closeDoor(); }

  /// What it builds on: the foods lie in the base group, behind all later parts.
  Group& parts() const { return *parts_; }
  Group& baseGroup() const { return *baseGroup_; }
  void addWalls(const CabinetWalls& walls, SoundFamily& bottomKnocks, SoundFamily& otherKnocks);
  void addDoor(Sprite& sprite, const Rect& shutZone, const Rect& openZone, Point opensTowards);

  Door& door() { return *door_; }
  const Door& door() const { return *door_; }

  void startCooking();
  void stopCooking();

private:
  void onDoorRest();
  void handBackOrOpen();

  std::size_t maximumFood_;
  Handle<Group> parts_;
  Handle<Group> baseGroup_;
  FoodArea foodArea_;
  std::optional<Door> door_;
  FoodList inside_;  // The oldest first.
  HandlePlacedFoods pendingHandBack_;
};

}  // namespace jumblix::kitchen
