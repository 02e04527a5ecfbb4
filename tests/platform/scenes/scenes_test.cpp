/*
 * Tests the order in which scenes are told of a change. The callbacks of the scenes append their
 * names to one shared story, which the tests compare as a whole after starting changes and letting
 * time pass.
 */
#include "platform/scenes/scenes.hpp"

#include "platform/time/timers.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

class ToldScene : public Scene {
public:
  ToldScene(Group& view, std::string& story) : Scene(view), story_(story) {}

  void create() override {
    tell("create/" + view().platform().scenes.currentName());
    // Tied to the scene's life, so a scene that is destroyed within the second never tells of its
    // timer.
    view().platform().timers.after(1s, life_, [this] { tell("timer"); });
  }
  void willShow() override { tell("willShow"); }
  void didShow() override {
    tell("didShow");
    // This call ends the old scene, which is why its destroy follows the new one's didShow.
    view().platform().scenes.removeHidden();
  }
  void willHide() override { tell("willHide"); }
  void didHide() override { tell("didHide"); }
  void destroy() override { tell("destroy"); }

private:
  void tell(const std::string& step) { story_ += view().myName + '.' + step + ' '; }

  std::string& story_;
};

class ScenesTest : public PlatformTest {
protected:
  void SetUp() override {
    // The change is short enough to end within one step, so tests start with scene a fully shown
    // and an empty story.
    goTo("a", {.time = 1ms});
    step();
    story.clear();
  }
  // The scenes write to the story, which is destroyed before the platform in the base class, so
  // they have to go first.
  void TearDown() override { platform.scenes.removeAll(); }

  Group& goTo(const std::string& name, SceneTransition transition) {
    platform.scenes.goTo(
        name, [this](Group& view) { return std::make_unique<ToldScene>(view, story); }, transition);
    return platform.scenes.current()->view();
  }

  std::string story;
};

TEST_F(ScenesTest, AChangeRunsItsStepsInOrderAndEndsTheOldScene) {
  const Handle<Group> old = platform.scenes.current()->view();
  const Group& view = goTo("b", {SceneTransition::Effect::slideUp, 500ms});
  EXPECT_EQ(std::exchange(story, ""), "a.willHide b.create/b b.willShow ");
  step(5);
  EXPECT_LT(old->y, 0);
  // In mid-slide both views move together at a fixed distance.
  EXPECT_NEAR(view.y - old->y, 1536, 1e-9);
  wait(1s);
  EXPECT_EQ(story, "a.didHide b.didShow a.destroy b.timer ");
  EXPECT_EQ(view.y, 0);
  EXPECT_FALSE(old);
}

TEST_F(ScenesTest, ASecondChangeFinishesTheFirstAndExitEndsBothScenes) {
  goTo("b", {});
  story.clear();
  goTo("c", {});
  runtime.exit();
  // The second change first completes the one to b, up to a.destroy. The exit then comes while b
  // is still hiding, so neither b.didHide nor c.didShow is told.
  EXPECT_EQ(story,
            "a.didHide b.didShow a.destroy b.willHide c.create/c c.willShow c.destroy b.destroy ");
}

}  // namespace
}  // namespace jumblix
