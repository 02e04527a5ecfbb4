/*
 * Runs the game inside a driver and looks into it by walking the display tree. The runtime starts
 * once the app is built and exits before the app is destroyed. Each query lists the nodes afresh
 * and hands out pointers that own nothing, so use them before another step changes the tree.
 */
#include "player/player.hpp"

#include "platform/display/stage.hpp"
#include "platform/display/textures.hpp"
#include "platform/physics/physics.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/tweens.hpp"

namespace jumblix {
namespace {

// A parent comes before its children, and they come in their own order, so the last match is the
// frontmost, as find expects.
void collect(const Node& node, std::vector<const Node*>& nodes) {
  nodes.push_back(&node);
  if (const Group* group = node.asGroup()) {
    for (const Handle<Node>& child : group->children()) collect(*child, nodes);
  }
}

bool answersTo(const Node& node, std::string_view what) {
  if (node.myName == what) return true;
  const NodeDescription description = node.describe();
  // The slash makes a file name match whole: "b.png" finds "a/b.png" but not "a/bb.png".
  return description.frame == what || description.text == what || description.image == what ||
         description.image.ends_with('/' + std::string(what));
}

int numListeners(const Node& node) {
  return node.touch.listening() + node.tap.listening() + node.wheel.listening() +
         node.collision.listening() + node.preCollision.listening() +
         node.postCollision.listening();
}

// The base class is built before the constructor's body runs, so the folder must be set on the way
// in.
RuntimeOptions withSaveNames(RuntimeOptions options) {
  options.profile.folders.saves = saveNames();
  return options;
}

}  // namespace

Player::Player(RuntimeOptions options) : Driver(withSaveNames(std::move(options))) {
  runtime.start();
}

Player::~Player() {
  runtime.exit();
}

Counts Player::counts() const {
  const std::vector<const Node*> all = nodes();
  int listeners = platform.frames.count();
  for (const Node* node : all) listeners += numListeners(*node);
  return {.nodes = static_cast<int>(all.size()),
          .timers = platform.timers.count(),
          .tweens = platform.tweens.count(),
          .listeners = listeners,
          .bodies = platform.physics.numBodies(),
          .sounds = platform.audio.numPlaying(),
          .textureBytes = platform.textures.bytes()};
}

std::vector<const Node*> Player::nodes() const {
  std::vector<const Node*> nodes;
  collect(platform.stage.tree(), nodes);
  return nodes;
}

std::vector<const Node*> Player::findAll(std::string_view what) const {
  std::vector<const Node*> found = nodes();
  std::erase_if(found,
                [what](const Node* node) { return !node->shown() || !answersTo(*node, what); });
  return found;
}

const Node* Player::find(std::string_view what) const {
  const std::vector<const Node*> found = findAll(what);
  return found.empty() ? nullptr : found.back();
}

// A condition that already holds costs no step. Time is counted in frames: were a frame 16 ms, a
// limit of 20 would allow two steps, and the condition is tested once more after the second.
bool Player::stepUntil(const std::function<bool()>& condition, Millis limit) {
  for (Millis waited{}; !condition(); waited += frameTime) {
    if (waited >= limit) return false;
    step();
  }
  return true;
}

}  // namespace jumblix
