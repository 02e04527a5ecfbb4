#include "kitchen/furniture/walls.hpp"

#include "kitchen/foods/food_handling.hpp"
#include "kitchen/physics/filters.hpp"
#include "kitchen/physics/knocks.hpp"
#include "platform/display/shapes.hpp"
#include "platform/physics/physics.hpp"
#include "platform/time/timers.hpp"

namespace jumblix::kitchen {
namespace {

/// A food may start out overlapping a wall. A thin one would push its pieces to both sides, and
/// hold it in the air.
constexpr double thickness = 700;
/// From the right edge of the screen.
constexpr double fridgeSide = fridgeWidth + 40;
constexpr Millis sweepInterval = 500ms;
constexpr double farAway = 1e6;

Rect lying(double top, double length) {
  return Rect::around({halfW, top + thickness / 2}, {length, thickness});
}

Rect upright(double left, double length) {
  return Rect::around({left + thickness / 2, halfH}, {thickness, length});
}

void letHeldFoodPass(PreCollisionEvent& contact) {
  const Food* food = Food::of(contact.other);
  if (food && food->isFocus()) contact.enabled = false;
}

}  // namespace

Walls::Walls(const RoomContext& room)
    : room_(room),
      group_(room.mainGroup.addGroup("walls")),
      sounds_(room.services),
      hitBorders_(room.services, sounds_, commonSoundsDir, "hit_borders", 3) {
  group_->visible = false;
  addWalls(false);
  room.services.timers.every(sweepInterval, life_, [this] { sweepOutside(); });
}

void Walls::addWalls(bool zoomedIn) {
  group_->removeChildren();
  zoomedIn ? addZoomedInWalls() : addZoomedOutWalls();
}

void Walls::addZoomedOutWalls() {
  const Rect& visible = room_.layout.visible;
  const auto [width, height] = visible.size();
  addWall(lying(visible.top - thickness, width), Axis::y, Kind::bounces);
  addWall(lying(2 * height, width), Axis::y, Kind::removes);
  addWall(upright(visible.left + 5 - thickness, 2 * height), Axis::x, Kind::bounces);
  addWall(upright(visible.right - 25, 2 * height), Axis::x, Kind::bounces);
  if (!room_.layout.canHideFridge) {
    addWall(upright(visible.right - fridgeSide, 2 * height), Axis::x, Kind::stopsLooseFoods);
  }
}

void Walls::addZoomedInWalls() {
  const Rect& visible = room_.layout.visible;
  const auto [width, height] = visible.size();
  addWall(lying(-height - thickness, 2.5 * width), Axis::y, Kind::removes);
  addWall(lying(2 * height, 2.5 * width), Axis::y, Kind::removes);
  addWall(upright(visible.left - width - thickness, 2.5 * height), Axis::x, Kind::removes);
  addWall(upright(visible.right + width, 2.5 * height), Axis::x, Kind::removes);
}

void Walls::addWall(const Rect& bounds, Axis face, Kind kind) {
  auto& wall = group_->add<Rectangle>(bounds.centre(), bounds.size());
  room_.services.physics.addBody(wall, BodyType::fixed, {{.filter = physicsFilters::wall}});
  addKnockSound(
      wall,
      {.axis = face, .isBorder = true, .play = {life_, [this](double) { hitBorders_.play(); }}});

  if (kind == Kind::stopsLooseFoods) wall.preCollision.set(wall, letHeldFoodPass);
  if (kind == Kind::removes) {
    wall.collision.set(life_, [this](const CollisionEvent& contact) {
      if (contact.phase == CollisionEvent::Phase::began) removeSoon(contact.other);
    });
  }
}

/// Crumbs and dishes come here too, and look after themselves. A held food is spared, because the
/// fridge replaces it only when it is let go.
void Walls::removeSoon(const Node& node) {
  Food* food = Food::of(node);
  if (!food || food->toBeRemoved || food->isFocus()) return;
  food->toBeRemoved = true;
  food->myTimer.replaceWith(room_.services.timers.after(
      1ms, life_, [this, leaving = food->ptr()] { room_.foods.removeFood(*leaving); }));
}

void Walls::sweep(const Rect& area) {
  for (const PlacedShape& shape : room_.services.physics.shapesIn(area)) {
    removeSoon(shape.body.node());
  }
}

/// A fast sensor steps over a wall, a food can fall past the end of one, and one that was thrown
/// during a zoom can come down on top of the ceiling.
void Walls::sweepOutside() {
  const Rect& visible = room_.layout.visible;
  sweep({-farAway, 2 * visible.height(), farAway, farAway});
  if (!room_.state.inZoomMode()) sweep({-farAway, -farAway, farAway, visible.top - thickness});
}

}  // namespace jumblix::kitchen
