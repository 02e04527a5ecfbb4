/*
 * Runs an action once, on the first frame in which a node comes within a screen's width or height
 * of being visible.
 */
#include "shell/more_apps/list_context.hpp"

#include "foundation/services.hpp"

namespace jumblix::more_apps {

void ListContext::whenNearScreen(Node& node, std::function<void()> action) const {
  const ScreenDims& screen = services.screen;
  const Rect near{screen.leftEdge - screen.screenW, screen.topEdge - screen.screenH,
                  screen.rightEdge + screen.screenW, screen.botEdge + screen.screenH};
  node.enterFrame.set(visit, [&node, near, action = std::move(action)] {
    if (!near.overlaps(node.contentBounds())) return;
    // Paused before the action, so that the next frame does not run it again.
    node.enterFrame.pause();
    action();
  });
}

}  // namespace jumblix::more_apps
