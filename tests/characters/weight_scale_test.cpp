/*
 * Changes the weight of a record under a WeightScale and follows the scale's body and the sound
 * journal to see when it reacts.
 */
#include "characters/weight_scale.hpp"

#include <gmock/gmock.h>

#include "foundation/sprites/sheet_info.hpp"
#include "support/foundation_test.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WeightScaleTest = FoundationTest;

TEST_F(WeightScaleTest, OnlyANewSizeShakesItAndOnlyTheKitchenWhistles) {
  const SheetInfo sheet(platform, "kitchen/appliances.png");
  CharRecord record{.weight = 0};
  WeightScale scale(services, root, {sheet, record, RoomID::sports});
  const Node& body = scale.group().child(1);

  scale.update(true);
  record.weight = 31.6;
  scale.update();
  wait(2s);
  EXPECT_THAT(journaled(Journal::Type::sound), IsEmpty());

  // A tenth more crosses from small to medium, which 31.6 had not done.
  record.weight = 31.7;
  scale.update();
  wait(750ms);
  EXPECT_EQ(body.y, 0);
  // The dip is over within these frames, so its lowest point has to be caught step by step.
  double deepest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    step();
    deepest = std::max(deepest, body.y);
  }
  EXPECT_NEAR(deepest, 12, 1);
  EXPECT_EQ(body.y, 0);
  // The whole list: in the sports room no whistle joins the wobble.
  EXPECT_THAT(journaled(Journal::Type::sound), ElementsAre("zSounds/wobble_2.mp3"));
}

}  // namespace
}  // namespace jumblix
