#pragma once

#include <array>

#include "foundation/services.hpp"
#include "kitchen/layout.hpp"
#include "kitchen/room_state.hpp"
#include "platform/display/group.hpp"

namespace jumblix::kitchen {

class Food;
class FoodHandling;
struct KitchenArt;

/// The groups that a zoom moves, from the back.
enum class Layer { tiles, rightShelf, leftShelf, center, counter };

inline constexpr std::array allLayers{Layer::tiles, Layer::rightShelf, Layer::leftShelf,
                                      Layer::center, Layer::counter};

/// What the room lends to each of its parts. All of it outlives them.
struct RoomContext {
  const Services& services;
  const Layout& layout;
  const KitchenArt& art;
  const RoomState& state;
  const FoodHandling& foods;
  Group& mainGroup;
  std::array<Handle<Group>, allLayers.size()> layers;
  /// The touch handler of every food that is not in an appliance.
  Callback<bool(Food&, const TouchEvent&)> onFoodTouch;

  Group& layer(Layer id) const { return *layers[static_cast<std::size_t>(id)]; }
  void makeDraggable(Food& food) const;
};

}  // namespace jumblix::kitchen
