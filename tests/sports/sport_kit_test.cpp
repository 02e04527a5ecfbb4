/*
 * Drives the kit through a change of sport while the old sport keeps asking for its demonstration
 * and countdown. The counters tell the outcome: completions for the loader, gos for finished
 * countdowns.
 */
#include "sports/kit/sport_kit.hpp"

#include "rig/rig_test.hpp"
#include "sports/kit/obj_list.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix::sports {
namespace {

class SportKitTest : public RigTest {
protected:
  SportKitTest() {
    enterSideways();
    scene = roomGroup->addGroup();
    objListOf(*scene);
    kit.emplace(services, *roomGroup, character, false);
    kit->onCreateSport({.sport = *findSport("squats"), .character = *parentChar});
  }

  void prepareToStart() {
    kit->prepareToStart(*scene, {.onFinishCountDown = {life, [this] { ++gos; }}});
  }

  Handle<Group> scene;
  std::optional<SportKit> kit;
  int gos = 0;
};

/// The old sport runs on while the curtain falls, and while the loading video starts.
TEST_F(SportKitTest, TheOldSportCannotLiftTheCurtainOrCountDownDuringAChange) {
  prepareToStart();
  wait(2s);  // Into the countdown.

  kit->loaderHideCurrentSport(NextSport::other, done());
  // Asks again in every frame until the loader reports back, for 30 frames at most.
  for (int frame = 0; frame < 30 && completions == 0; ++frame) {
    kit->onStartDemo(*scene);
    prepareToStart();
    step();
  }
  wait(6s);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(scene->xScale, 1);
  EXPECT_EQ(gos, 0);

  // The same 6 s now suffice for a go, so the 0 above was not for want of time.
  prepareToStart();
  wait(6s);
  EXPECT_EQ(gos, 1);
}

}  // namespace
}  // namespace jumblix::sports
