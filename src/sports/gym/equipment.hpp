#pragma once

#include <memory>

#include "platform/core/geometry.hpp"
#include "sports/sport_module.hpp"

namespace jumblix {
class CharView;
}

namespace jumblix::sports {

/// Where the room puts the character on a 4:3 screen. Shadows and hand patches are measured from
/// here on every screen, as the equipment that they must meet does not move with the bottom edge.
inline constexpr Point loadedPlace{1024, 1486};

/// An exercise's scene when its equipment is added: the scenery, the shadow and, in front, the
/// view.
struct GymScene {
  const SportParams& params;
  Group& group;
  Group& scenery;
  CharView& view;
};

/// What a character holds, hangs from or stands on. All of it shows in the demonstration.
class Equipment {
public:
  virtual ~Equipment() = default;

  /// Added to the exercise's place, to bring this character to the equipment.
  Point charOffset;

  /// Whenever a half starts.
  virtual void onAction() {}
};

using EquipmentMaker = std::unique_ptr<Equipment> (*)(const GymScene& scene);

std::unique_ptr<Equipment> pullupBar(const GymScene& scene);
std::unique_ptr<Equipment> dipBars(const GymScene& scene);
std::unique_ptr<Equipment> rings(const GymScene& scene);
std::unique_ptr<Equipment> dumbbells(const GymScene& scene);
std::unique_ptr<Equipment> balanceBall(const GymScene& scene);
std::unique_ptr<Equipment> ballOnLeg(const GymScene& scene);

}  // namespace jumblix::sports
