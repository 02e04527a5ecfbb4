/*
 * Runs the physics on small scenes of boxes and checks where the bodies come to rest, what their
 * handlers are told and what becomes of bodies and joints that are removed. The fixture starts the
 * physics; box adds a node with its body, and watch records the phases of its collisions in
 * events. Time moves only with step and wait, so a change to a scene shows after the next step.
 * MischiefTest builds on the same fixture to change the world at random from inside collision
 * handlers.
 */
#include "platform/physics/physics.hpp"

#include <gmock/gmock.h>

#include "platform/core/random.hpp"
#include "platform/display/shapes.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public PlatformTest {
protected:
  PhysicsTest() { physics.start(); }

  Node& box(Point at, Size size, BodyType type, const std::vector<Fixture>& fixtures = {}) {
    Node& node = root.add<Rectangle>(at, size);
    physics.addBody(node, type, fixtures);
    return node;
  }
  Node& crate(Point at = {}) { return box(at, {100, 100}, BodyType::dynamic); }
  Node& floorAt(double top) { return box({0, top + 50}, {2000, 100}, BodyType::fixed); }

  void watch(Node& node) {
    node.collision.set(life, [this](const CollisionEvent& event) {
      events.emplace_back(event.phase == CollisionEvent::Phase::began ? "began" : "ended");
    });
  }

  Physics& physics = platform.physics;
  std::vector<std::string> events;
};

TEST_F(PhysicsTest, MassesAndImpulsesAreInSIUnitsAndAForceLastsOneStep) {
  physics.setGravity({});
  Body& body = *box({}, {200, 600}, BodyType::dynamic).body();
  // A metre is 380 units, so 200 by 600 units are 120000 / 144400 = 0.831 square metres, at a
  // density of 1. The impulse of 7.3 then gives 8.78 metres a second, or 3338 units.
  EXPECT_NEAR(body.mass(), 0.831, 0.001);
  body.applyLinearImpulse({0, -7.3});
  EXPECT_NEAR(body.linearVelocity().y, -3338, 1);

  // A force of 30 times the mass over one step of a thirtieth of a second adds one metre a second,
  // which is 380 units. Had it lasted for all three steps, the speed would be 1140.
  body.applyForce({30 * body.mass(), 0});
  step(3);
  EXPECT_NEAR(body.linearVelocity().x, 380, 0.01);
}

TEST_F(PhysicsTest, ABodyIgnoresAncestorsAndScaleAndItsShapeIgnoresTheAnchor) {
  Node& floor = root.add<Rectangle>(Point{0, 500}, Size{2000, 300});
  floor.anchorY = 0;
  physics.addBody(floor, BodyType::fixed);
  Node& falling = crate({0.1, 0});
  falling.rotation = 360;
  falling.setScale(3);
  falling.body()->setFixedRotation(true);
  // The group's place and scale must not reach the body: if they did, the crate would be thousands
  // of units away from the floor.
  Group& zoomed = root.addGroup();
  zoomed.setPosition({5000, 5000});
  zoomed.setScale(2);
  zoomed.insert(falling);

  wait(3s);
  // The crate rests with its centre 50 above y 500, half its unscaled height. With its scale of 3
  // counted, it would stop at 350.
  EXPECT_NEAR(falling.y, 450, 7);
  EXPECT_EQ(falling.rotation, 360);
  EXPECT_EQ(falling.body()->linearVelocity(), Point{});

  falling.body()->applyLinearImpulse({0, -0.3});
  step(3);
  EXPECT_LT(falling.y, 400);
}

TEST_F(PhysicsTest, ContactsAreToldOnceForEachPairOfBodies) {
  // Each leg is a fixture of its own, so the table touches the floor in two places at once but
  // must be told of one contact.
  const auto leg = [](double x) { return Fixture{BoxShape{{40, 100}, {x, 0}}, 1, 0.3, 0}; };
  box({0, 150}, {2000, 100}, BodyType::fixed, {{.bounce = 0}});
  Node& table = box({}, {300, 100}, BodyType::dynamic, {leg(-100), leg(100)});
  watch(table);
  std::vector<double> forces;
  table.postCollision.set(life, [&](const auto& event) { forces.push_back(event.force); });

  wait(2s);
  EXPECT_THAT(events, ElementsAre("began"));
  ASSERT_THAT(forces, testing::Not(IsEmpty()));
  // The force told is the push of a single step: the table's weight times a thirtieth of a second,
  // for both legs together.
  EXPECT_NEAR(forces.back(), table.body()->mass() * 9.8 / 30, 1e-4);

  // Adding a body to a node that has one replaces it. The old contact ends before the new one
  // begins.
  physics.addBody(table, BodyType::dynamic);
  step();
  EXPECT_THAT(events, ElementsAre("began", "ended", "began"));
  table.y = -1000;
  step();
  EXPECT_THAT(events, ElementsAre("began", "ended", "began", "ended"));
}

TEST_F(PhysicsTest, ASleepingBodyNoticesWhatIsMovedOrSwitchedOnAroundIt) {
  Node& hook = box({0, -400}, {100, 100}, BodyType::fixed);
  Node& bag = box({}, {100, 700}, BodyType::dynamic);
  physics.addPivotJoint(hook, bag, hook.position()).setRotationLimits(-20, 20);
  Node& glove = box({-500, 0}, {100, 100}, BodyType::fixed);
  Node& zone = box({}, {300, 300}, BodyType::fixed, {{.sensor = true}});
  // The zone surrounds the bag from the start, but while it is switched off it makes no contact.
  zone.body()->setActive(false);
  watch(bag);

  wait(1min);
  ASSERT_FALSE(bag.body()->awake());
  zone.body()->setActive(true);
  step();
  EXPECT_THAT(events, ElementsAre("began"));

  wait(1min);
  ASSERT_FALSE(bag.body()->awake());
  // The glove now spans -140 to -40 and the bag's left side is at -50, so they overlap by 10. The
  // sleeping bag has to be told although it did not move itself.
  glove.x = -90;
  step();
  EXPECT_THAT(events, ElementsAre("began", "began"));

  zone.remove();
  glove.remove();
  bag.body()->applyLinearImpulse({1.5, 0});
  double widestSwing = 0;
  for (int frame = 0; frame < 30; ++frame) {
    step();
    widestSwing = std::max(widestSwing, std::abs(bag.rotation));
  }
  EXPECT_NEAR(widestSwing, 20, 3);
  // Removing the zone and the glove told the bag of no ended contact, so the two events from
  // before are still the only ones.
  EXPECT_EQ(events.size(), 2);
}

TEST_F(PhysicsTest, ABodyFallsWhenItsFloorIsMovedAwayOrLetsItThrough) {
  Node& upper = floorAt(100);
  // Its handler switches off each contact before it is solved, so this floor never holds anything.
  floorAt(1000).preCollision.set(life, [](PreCollisionEvent& event) { event.enabled = false; });
  Node& falling = crate();
  wait(3s);
  ASSERT_FALSE(falling.body()->awake());
  upper.x = 5000;
  wait(2s);
  // Two seconds of free fall are about 7400 units, so a crate that neither floor stops is far
  // below 2000.
  EXPECT_GT(falling.y, 2000);
}

TEST_F(PhysicsTest, ATouchJointPullsItsBodyAndEndsWithIt) {
  Node& held = crate();
  TouchJoint joint = physics.addTouchJoint(held, {});
  joint.setTarget({600, -300});
  wait(1s);
  EXPECT_NEAR(held.x, 600, 1);
  // The joint gives way a little under the crate's weight, hence the wider margin downwards.
  EXPECT_NEAR(held.y, -300, 5);

  physics.removeBody(held);
  // A joint ends with its body. Using the ended joint does nothing, and a node without a body gets
  // an empty joint.
  EXPECT_FALSE(joint);
  joint.setTarget({});
  joint.remove();
  EXPECT_FALSE(physics.addTouchJoint(held, {}));
  EXPECT_EQ(physics.numBodies(), 0);
}

TEST_F(PhysicsTest, DegeneratePolygonsAreDroppedAndOthersMended) {
  std::vector<Point> round;
  // Twenty corners, 18 degrees apart on a circle, are more than a shape keeps; 8 remain.
  for (int i = 0; i < 20; ++i) round.push_back(Affine::placement({}, 18 * i, 1, 1)(Point{99, 0}));
  const struct {
    std::vector<Point> points;
    std::size_t corners;
  } cases[]{
      {{}, 0},
      {{{5, 5}, {5, 5}, {5, 5}}, 0},
      {{{0, 0}, {50, 50}, {100, 100}}, 0},
      {{{0, 0}, {500, 0.3}, {1000, 0}}, 0},
      {{{0, 0}, {NAN, 50}, {100, 0}}, 0},
      {{{0, 0}, {0.2, 0.1}, {50, 0}, {100, 0}, {0, 100}}, 3},
      {{{30000, 0}, {30004, 0}, {30000, 4}}, 3},
      {round, 8},
  };
  for (const auto& [points, corners] : cases) {
    Node& node = box({}, {}, BodyType::dynamic, {{PolygonShape{points}}});
    const std::vector<PlacedShape> shapes = physics.shapesIn({-1e5, -1e5, 1e5, 1e5});
    // Without a usable polygon the body has no shape at all, which counts here as no corners. Even
    // so it must fall.
    EXPECT_EQ(shapes.empty() ? 0 : std::get<PolygonShape>(shapes[0].shape).points.size(), corners);
    step();
    EXPECT_GT(node.y, 0);
    // The next case looks at the first shape found, so this one has to be gone by then.
    node.remove();
  }
}

TEST_F(PhysicsTest, OutlinesFollowTheDrawMode) {
  crate({300, 300});
  physics.pause();
  physics.setDrawMode(Physics::DrawMode::hybrid);
  step(2);
  // Children count from 1, so this is the last one: the outlines are drawn above the game's own
  // nodes.
  const Node& outlines = root.child(root.numChildren());
  EXPECT_NEAR(outlines.contentBounds().left, 250, 3);
  EXPECT_EQ(outlines.asGroup()->numChildren(), 1);
  physics.setDrawMode(Physics::DrawMode::normal);
  EXPECT_EQ(root.numChildren(), 1);
}

/// A crowd of bodies whose handlers do whatever can be done, with whatever numbers there are.
class MischiefTest : public PhysicsTest {
protected:
  double number() {
    // One number in eight is one of these; the others are ordinary, so that bodies still meet and
    // the handlers keep being called.
    constexpr double wild[]{NAN, INFINITY, -1e300, 1e9, 1e-30, 0};
    return random.oneIn(8) ? random.pick(wild) : random.real(-300, 300);
  }
  Point point() { return {number(), number()}; }
  BodyType type() { return static_cast<BodyType>(random.oneIn(2) ? 0 : random.between(0, 2)); }

  std::vector<Fixture> fixtures() {
    return {{PolygonShape{{point(), point(), point(), point()}}, number(), number(), number()},
            {BoxShape{{number(), number()}, point(), number()}, number()},
            {CircleShape{number(), point()}}};
  }

  void enter() {
    Node& node = crate({random.real(-300, 300), random.real(-300, 300)});
    const auto handler = [this, &node](auto& event) {
      ASSERT_FALSE(node.removed() || event.other.removed());
      // The crowd is emptied only between rounds, so the node picked here may have been removed
      // already.
      if (random.oneIn(4)) meddle(random.oneIn(2) ? node : event.other, *random.pick(crowd));
    };
    node.collision.set(life, handler);
    node.preCollision.set(life, handler);
    node.postCollision.set(life, handler);
    crowd.emplace_back(node);
  }

  void meddle(Node& node, Node& other) {
    // A node that has lost its body gets a new one first. Just one deed is done for each call, so
    // the reference to the body is not used again after a deed that removes it.
    Body& body = node.body() ? *node.body() : physics.addBody(node, type());
    const std::function<void()> deeds[]{
        [&] { node.remove(); },
        [&] { physics.removeBody(node); },
        [&] { physics.addBody(other, type(), fixtures()).setLinearVelocity(point()); },
        [&] { node.setPosition(point()); },
        [&] { node.rotation = number(); },
        [&] { body.setType(type()); },
        [&] { body.setActive(!body.active()); },
        [&] { body.setSensor(!body.sensor()); },
        [&] { body.setFixedRotation(!body.fixedRotation()); },
        [&] { body.applyLinearImpulse(point(), point()); },
        [&] { body.applyForce(point(), point()); },
        [&] { grip = physics.addTouchJoint(node, point()); },
        [&] { grip.setTarget(point()); },
        [&] { grip.setFrequency(number()); },
        [&] { grip.remove(); },
        [&] { physics.addPivotJoint(node, other, point()).setRotationLimits(number(), number()); },
    };
    random.pick(deeds)();
    ++numDeeds;
  }

  // The fixed seed makes each run do the same deeds, so a failure can be repeated.
  Random random{1};
  std::vector<Handle<Node>> crowd;
  TouchJoint grip;
  int numDeeds = 0;
};

TEST_F(MischiefTest, TheWorldSurvivesAnythingThatHandlersDo) {
  for (int round = 0; round < 100; ++round) {
    for (int frame = 0; frame < 40; ++frame) {
      enter();
      step();
    }
    // With the nodes gone no body may remain, and the last touch joint must have ended with its
    // own.
    root.removeChildren();
    crowd.clear();
    ASSERT_EQ(physics.numBodies(), 0);
    ASSERT_FALSE(grip);
  }
  // Guards against a test that passes because the handlers hardly ran.
  EXPECT_GT(numDeeds, 5000);
}

}  // namespace
}  // namespace jumblix
