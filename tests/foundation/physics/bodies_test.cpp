/*
 * Checks that building a body again on the same node changes what is passed and keeps the rest.
 */
#include "foundation/physics/bodies.hpp"

#include "foundation/box.hpp"
#include "support/foundation_test.hpp"

namespace jumblix {
namespace {

using Bodies = FoundationTest;

double massOf(double area, double density) {
  return area / (380 * 380) * density;
}

TEST_F(Bodies, ARebuildKeepsWhatItIsNotGivenAndGoesOnMoving) {
  Node& box = addBox(root);
  EXPECT_NEAR(addPhBody(box).mass(), massOf(100 * 100, 0.9), 1e-5);
  EXPECT_TRUE(box.body()->fixedRotation());

  addPhBody(box, {.shape = CircleShape{20}, .isStatic = true, .linDamp = 3, .isSensor = true});
  EXPECT_EQ(box.body()->type(), BodyType::fixed);
  addPhBody(box).setLinearVelocity({380, 0});

  // Density alone is given, so the circle, the damping and the sensor flag have to come from the
  // first rebuild, and the speed from the body being replaced.
  const Body& body = addPhBody(box, {.density = 2});
  EXPECT_NEAR(body.mass(), massOf(std::numbers::pi * 20 * 20, 2), 1e-5);
  EXPECT_EQ(body.linearDamping(), 3);
  EXPECT_TRUE(body.sensor());
  EXPECT_NEAR(body.linearVelocity().x, 380, 1e-3);
  EXPECT_EQ(platform.physics.numBodies(), 1);

  // Clearing also forgets the kept values, so the next plain build is no sensor.
  removeAndClearPhBody(box);
  EXPECT_FALSE(addPhBody(box).sensor());
}

TEST_F(Bodies, APolygonSetIsScaledAndBringsItsOwnMaterial) {
  const BodyData::Piece triangle{{{0, 0}, {100, 0}, {0, 100}}};
  const BodyData set{.shapes = {triangle, triangle}, .density = 4};
  // A triangle of 5000 becomes 15000 with xScale 3, so two weigh as much as 300 * 100, at the
  // set's density 4 rather than 1.
  const Body& body = addPhBody(addBox(root), {.shape = set, .density = 1, .xScale = 3});
  EXPECT_NEAR(body.mass(), massOf(300 * 100, 4), 1e-5);
}

}  // namespace
}  // namespace jumblix
