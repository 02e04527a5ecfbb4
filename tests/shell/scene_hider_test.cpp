/*
 * Lays a black cover over content that counts touches and checks that taps reach it only after the
 * trigger the hider was given, and that the content is hidden when hideAll reports back.
 */
#include "shell/scene_hider.hpp"

#include "shell/screen_parts.hpp"
#include "support/foundation_test.hpp"

namespace jumblix {
namespace {

using SceneHiderTest = FoundationTest;

TEST_F(SceneHiderTest, LetsTouchesThroughOnlyWhileTheSceneIsUncovered) {
  Group& scene = root.addGroup();
  Node& content = addScreenCover(services, scene, white);
  int touches = 0;
  content.touch.set(life, [&](const TouchEvent&) { return ++touches > 0; });
  SceneHider hider(addScreenCover(services, scene, black), scene,
                   {.showOn = SceneHiderParams::Trigger::didEnter});

  hider.showOn(SceneHiderParams::Trigger::willEnter);
  wait(200ms);
  tap({10, 10});
  EXPECT_EQ(touches, 0);

  hider.showOn(SceneHiderParams::Trigger::didEnter);
  wait(200ms);
  tap({10, 10});
  // One tap makes two touch events, and the handler counts each.
  EXPECT_EQ(touches, 2);

  bool hiddenByThen = false;
  hider.hideAll({life, [&] { hiddenByThen = !content.visible; }});
  wait(300ms);
  EXPECT_TRUE(hiddenByThen);
}

}  // namespace
}  // namespace jumblix
