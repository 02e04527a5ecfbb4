#pragma once

#include "platform/physics/body.hpp"

/// Two bodies collide when each one's category is in the other's mask. All appliances overlap in
/// the physics world, and these are what keeps them apart from the room. No food meets another.
namespace jumblix::kitchen::physicsFilters {

namespace category {
enum : std::uint16_t {
  food = 1,
  foodInActivity = 2,
  activity = 4,
  counter = 8,
  wall = 16,
  foodDropped = 32,
  plate = 64,
  glass = 128,
  withGlass = 256,
};
}  // namespace category

/// A loose food, while no appliance is zoomed.
inline constexpr CollisionFilter food{category::food,
                                      category::counter | category::wall | category::plate};
/// A food inside the zoomed appliance.
inline constexpr CollisionFilter foodInActivity{category::foodInActivity,
                                                category::activity | category::wall};
/// A food outside the zoomed appliance.
inline constexpr CollisionFilter foodDropped{category::foodDropped, category::wall};
/// Every static part of an appliance.
inline constexpr CollisionFilter activity{category::activity, category::foodInActivity};
inline constexpr CollisionFilter counter{category::counter, category::food | category::glass};
inline constexpr CollisionFilter wall{category::wall, category::food | category::foodInActivity |
                                                          category::foodDropped | category::glass};
inline constexpr CollisionFilter plate{category::plate, category::food};
inline constexpr CollisionFilter glass{category::glass,
                                       category::counter | category::wall | category::withGlass};

}  // namespace jumblix::kitchen::physicsFilters
