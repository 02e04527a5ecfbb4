/*
 * Keeps the water in a copy of the pot 15000 units to the left, and shifts the liquid's picture
 * back by as much. Foods act on it only through their twins, kinematic bodies that moveTwin sets
 * to the matching place in the copy. A twin is solid only while its food moves fast above the
 * water line in the pot; otherwise it is a sensor and pushes nothing aside. The water is poured
 * once, in the constructor, and setShown switches its picture and its bubbling together.
 */
#include "kitchen/appliances/pot_water.hpp"

#include "foundation/services.hpp"
#include "kitchen/foods/food_handling.hpp"
#include "kitchen/kitchen_art.hpp"
#include "kitchen/physics/filters.hpp"
#include "platform/liquid/liquid.hpp"
#include "platform/physics/physics.hpp"
#include "platform/time/clock.hpp"

namespace jumblix::kitchen {
namespace {

/// Beyond the room's walls on the widest screen: the water would be held by those too.
constexpr Point toHiddenCopy{-15000, 0};
constexpr Color waterColor{0.1, 0.6, 0.5};
constexpr double waterAlpha = 0.6;
constexpr int maxDrops = 3000;

constexpr double halfWidth = 392;  ///< Of the pot's inside.
constexpr double depth = 400;      ///< At least down to its floor.
/// Unseen walls go on above the rim, further than a splash can fly, so the pot never runs dry.
constexpr double guardHeight = 3000;
constexpr double guardThickness = 100;

/// Bubbles rise from one spot of the floor after another.
constexpr std::array bubbleSpots{-250.0, 90.0, -110.0, 270.0, 10.0, -190.0, 190.0};
constexpr int framesPerBubble = 5;
constexpr double bubbleWidth = 70;
constexpr Point bubbleLift{0, -130};

// Hangs on the food's node and removes the twin's when released. The flag keeps the answer of the
// last moveTwin, which the next one needs to tell a plunge.
struct Twin : Attachment {
  explicit Twin(Node& twin) : node(twin) {}
  void release() override { node.remove(); }

  Handle<Node> node;
  bool colliding = false;
};

std::vector<Fixture> hiddenPotOf(const KitchenArt& art, std::string_view shape) {
  std::vector<Fixture> fixtures = art.applianceShapes.get(shape, {.friction = 1});
  for (const double side : {-1, 1}) {
    // The inner faces stand at 392 on either side of the middle, and the boxes reach from -2600
    // down to 400.
    const Point centre{side * (halfWidth + guardThickness / 2), depth - guardHeight / 2};
    fixtures.push_back({.shape = BoxShape{{guardThickness, guardHeight}, centre}});
  }
  return fixtures;
}

}  // namespace

PotWater::PotWater(const ApplianceParams& params, std::string_view potShape)
    : foods_(params.foods), hidden_(params.group.addGroup()) {
  Group& copy = hidden_->addGroup();
  copy.setPosition(toHiddenCopy);
  params.services.physics.addBody(copy, BodyType::fixed, hiddenPotOf(params.art, potShape));

  const Rect inside = Affine::translation(toHiddenCopy)(
      Rect{-halfWidth, waterLine - guardHeight, halfWidth, depth});
  // Its surface is drawn as one picture, so its alpha leaves no drop showing through another.
  water_ = params.group.add<Liquid>(
      LiquidParams{.image = "kitchen/liquid_particle.png", .maxDrops = maxDrops, .range = inside});
  water_->setPosition(-toHiddenCopy);
  water_->pour({{inside.left, waterLine},
                {inside.right, waterLine},
                {inside.right, depth},
                {inside.left, depth}},
               waterColor);
  // Must be set before the setShown below, which pauses it.
  water_->enterFrame.set(life_, [this] { bubble(); });
  setShown(false);
}

void PotWater::setShown(bool shown) {
  water_->alpha = shown ? waterAlpha : 0;
  shown ? water_->enterFrame.resume() : water_->enterFrame.pause();
}

void PotWater::bubble() {
  // At frame 12 the turn is 2 and the spot -110, so the stir covers x from -15145 to -15075. All
  // seven spots take 35 frames.
  const auto turn = static_cast<std::size_t>(water_->platform().clock.frame() / framesPerBubble);
  const double x = toHiddenCopy.x + bubbleSpots[turn % bubbleSpots.size()];
  water_->stir({x - bubbleWidth / 2, waterLine + bubbleWidth, x + bubbleWidth / 2, depth},
               bubbleLift);
}

void PotWater::addTwin(Food& food) {
  Group& twin = hidden_->addGroup();
  twin.platform().physics.addBody(
      twin, BodyType::kinematic,
      foods_.fixturesOf(food, food.node().xScale, physicsFilters::foodInActivity));
  food.node().attach<Twin>(twin);
  moveTwin(food, false);
}

void PotWater::removeTwin(Food& food) {
  food.node().detach<Twin>();
}

// A food at y 20 falling at 1200 has a solid twin. At y 45 in the next frame the twin turns into a
// sensor, and this step from solid to under water is answered as the plunge, once. Speed goes by
// the larger component: (700, 900) makes no splash.
bool PotWater::moveTwin(Food& food, bool inPot) {
  Twin* twin = food.node().attached<Twin>();
  Body* body = twin ? twin->node->body() : nullptr;
  if (!body) return false;

  const Point velocity = food.velocity();
  const bool above = food.node().y < waterLine;
  const bool fast = std::max(std::abs(velocity.x), std::abs(velocity.y)) > splashSpeed;
  const bool wasColliding = std::exchange(twin->colliding, inPot && above && fast);
  twin->node->setPosition(food.node().position() + toHiddenCopy);
  twin->node->rotation = food.node().rotation;
  body->setSensor(!twin->colliding);
  body->setLinearVelocity(twin->colliding ? velocity : Point{});
  return wasColliding && !above;
}

}  // namespace jumblix::kitchen
