/*
 * Sprays particles from small JSON descriptions and checks how many live, where they are drawn and
 * how bright. A test writes a description, adds an emitter for it, lets time pass with wait or
 * step, and then counts particles or reads the red of a captured pixel.
 */
#include "platform/particles/emitter.hpp"

#include <gmock/gmock.h>

#include "platform/core/random.hpp"
#include "platform/render/bitmap.hpp"
#include "support/own_resources_test.hpp"

namespace jumblix {
namespace {

class EmitterTest : public OwnResourcesTest {
protected:
  Emitter& emitter(std::string_view description) {
    // Each call writes over the same resource, so a description must be in place before its
    // emitter is added.
    writeResource("em.json", description);
    return root.add<Emitter>("em.json");
  }

  int redAt(Point point) {
    const Point pixel = point / unitsPerPixel;
    return capture().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).r;
  }
};

TEST_F(EmitterTest, SpraysForItsDurationAndLetsLiveParticlesFinish) {
  Emitter& spray = emitter(R"({"burst": 5, "rate": 20, "duration": 1000, "life": 2000})");
  wait(1s);
  EXPECT_FALSE(spray.isPlaying());
  // A burst of 5 and 20 a second for one second make 25, all younger than their life of two
  // seconds.
  EXPECT_EQ(spray.numParticles(), 25);
  wait(2s);
  EXPECT_EQ(spray.numParticles(), 0);

  spray.start();
  wait(500ms);
  EXPECT_TRUE(spray.isPlaying());
  spray.stop();
  wait(1s);
  // The second run gives 5 and half a second's 10. After stop the oldest is 1.5 seconds old, so
  // all 15 still live.
  EXPECT_EQ(spray.numParticles(), 15);
  EXPECT_EQ(platform.random.real(), Random(1).real()) << "the game's own draws must not move";
}

TEST_F(EmitterTest, ParticlesMoveWithTheEmitterOrStayInTheirSpace) {
  Group& cart = root.addGroup();
  const auto dotAt = [&](double y) -> Emitter& {
    Emitter& dot = emitter(R"({"burst": 1, "size": 100, "life": 9000})");
    cart.insert(dot);
    dot.setPosition({200, y});
    return dot;
  };
  dotAt(200);
  dotAt(600).leaveParticlesIn(cart);
  dotAt(1000).leaveParticlesInWorld();
  step();
  // The step before this lets the bursts happen first. The cart and each dot then move by 400:
  // particles in their emitter shift by 800, those in the cart by 400, those in the world not at
  // all.
  cart.x += 400;
  for (const Handle<Node>& dot : cart.children()) dot->x += 400;

  EXPECT_EQ(redAt({1000, 200}), 255);
  EXPECT_EQ(redAt({600, 600}), 255);
  EXPECT_EQ(redAt({200, 1000}), 255);
  EXPECT_EQ(redAt({1000, 1000}), 0);
}

TEST_F(EmitterTest, ItsRotationScalesAndAlphaApplyToParticles) {
  Emitter& jet = emitter(R"({"burst": 1, "size": 100, "life": 9000, "direction": 0, "speed": 200,
                            "colors": ["#800000"], "alphaOverLife": [1, 1, 0]})");
  jet.leaveParticlesInWorld();
  jet.setPosition({400, 400});
  jet.rotation = 90;
  jet.xScale = 3;
  jet.alpha = 0.5;
  wait(1s);
  // In one second the particle goes 200 units, tripled by xScale and turned downwards: to (400,
  // 1000). Its size is tripled along that way too, so it reaches y 1150. Red 128 at half alpha
  // gives 64.
  EXPECT_NEAR(redAt({400, 1100}), 64, 1);
  EXPECT_EQ(redAt({500, 1000}), 0);
}

TEST_F(EmitterTest, ADamagedDescriptionSpraysNothing) {
  const std::vector<std::string> damaged{"{",
                                         "[]",
                                         R"({"rate": 30, "sise": 5})",
                                         R"({"rate": 30, "life": [1, 2, 3]})",
                                         R"({"rate": 30, "colors": []})",
                                         R"({"rate": 30, "colors": ["#12345G"]})"};
  for (const std::string& description : damaged) {
    const Emitter& spray = emitter(description);
    step(5);
    EXPECT_EQ(spray.numParticles(), 0) << description;
  }
  // Each damaged description leaves one entry in the journal, even the one with just a misspelt
  // key.
  EXPECT_EQ(journaled(Journal::Type::missing).size(), damaged.size());

  const Emitter& flood = emitter(R"({"rate": 1e300})");
  step(2);
  // However high the rate, no more than 2000 particles live at once.
  EXPECT_EQ(flood.numParticles(), 2000);
}

}  // namespace
}  // namespace jumblix
