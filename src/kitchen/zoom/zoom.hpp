#pragma once

#include "kitchen/appliances/appliance.hpp"
#include "kitchen/room_context.hpp"

namespace jumblix {
class KitchenBackIcon;
}

namespace jumblix::kitchen {

class ApplianceSet;
class CharHolder;
class FoodReturn;
struct ZoomConfig;

/// Takes the room close up to an appliance, and back again.
class Zoom {
public:
  enum class Step { zoomingIn, zoomedIn, zoomingOut };

  struct Parts {
    const ApplianceSet& appliances;
    CharHolder& character;
    FoodReturn& foodReturn;
    KitchenBackIcon& backIcon;
  };

  Zoom(const RoomContext& room, RoomState& state, const Parts& parts);

  /// For the rest of the room. `zoomingIn` comes before the appliance is given its food.
  Callback<void(Step)> onStep;

  /// With the food that was dropped on it, or null after a tap. False when it refuses.
  bool onActivateArea(ApplianceID id, Food* food);
  /// True when the request was one to leave the zoom.
  bool backFunction();

private:
  void addTapArea(ApplianceID id);
  void doZoom(const ZoomConfig& config, const Callback<>& onComplete);
  void finishZoomIn();
  void handlePlacedFoods(const HandBack& handBack);
  void finishZoomOut();

  const RoomContext& room_;
  RoomState& state_;
  Parts parts_;
  std::vector<Handle<Node>> tapAreas_;
  bool pendingBack_ = false;
  Lifetime life_;
};

}  // namespace jumblix::kitchen
