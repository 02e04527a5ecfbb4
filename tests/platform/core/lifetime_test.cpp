/*
 * Checks who owns what: callbacks, timers, tweens and attachments end with their owner, and
 * handles notice when a node has gone. The tests end an owner by closing a scope, removing a node,
 * calling quiet or replacing an Owned, and then let time pass to see that nothing late arrives.
 */
#include "platform/display/shapes.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/tweens.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

// Misuse does not compile: no callback without an owner, no temporary owner, no node off the tree.
static_assert(!std::is_constructible_v<Callback<>, std::function<void()>>);
// The trait treats a plain Lifetime as a temporary, so this says nothing against a named one.
static_assert(!std::is_constructible_v<Owner, Lifetime>);
static_assert(!std::is_default_constructible_v<Birth>);

using LifetimeTest = PlatformTest;

// Writes down when it is released and when it is freed, which are separate moments. The log is
// held by reference and must outlive the probe.
struct Probe : Attachment {
  explicit Probe(std::string& log) : story(log) {}
  ~Probe() override { story += "freed "; }
  void release() override { story += "released "; }
  std::string& story;
};

TEST_F(LifetimeTest, NothingIsCalledOnceItsOwnerIsGone) {
  int calls = 0;
  const auto count = [&] { ++calls; };
  auto& button = root.add<Rectangle>(Point{100, 100}, Size{50, 50});
  Signal<> signal;
  {
    // Ends with the block, before any time has passed, so that none of the five callbacks could
    // have run earlier.
    const Lifetime brief;
    platform.timers.every(10ms, brief, count);
    platform.tweens.to(button, {.x = 110}, {.time = 10ms, .onComplete = {brief, count}});
    button.enterFrame.set(brief, count);
    button.tap.set(brief, [&](const TapEvent&) { return ++calls > 0; });
    signal.connect(brief, count);
  }
  tap({100, 100});
  signal.emit();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(button.x, 110) << "the tween itself belongs to the node";
}

TEST_F(LifetimeTest, ANodeMayRemoveItsOwnAncestorFromItsOwnHandler) {
  std::string story;
  const Handle<Group> group = root.addGroup();
  const Handle<Rectangle> button = group->add<Rectangle>(Point{100, 100}, Size{50, 50});
  button->attach<Probe>(story);
  platform.timers.after(50ms, *button, [&] { story += "timer "; });
  // The captured note lives inside the handler itself. Reading it after the removal works only if
  // the handler is kept until it returns.
  button->touch.set(*button, [&, note = std::string("returned ")](const TouchEvent&) {
    group->remove();
    story += note;
    return false;
  });

  down({100, 100});
  step(5);
  // The 50 ms timer belonged to the button, so it adds nothing although five steps pass.
  EXPECT_EQ(story, "released returned freed ");
  EXPECT_FALSE(group);
  EXPECT_FALSE(button);
  EXPECT_EQ(root.numChildren(), 0);
}

TEST_F(LifetimeTest, WhatIsDoneToARemovedNodeComesToNothing) {
  const Handle<Group> gone = root.addGroup();
  gone->remove();
  step();

  Group& other = root.addGroup();
  // The handle is still used after the removal. This insert must not take other away from root,
  // and the next must not bring the removed group back.
  gone->insert(other);
  root.insert(*gone);
  EXPECT_TRUE(gone->addGroup().removed());
  EXPECT_FALSE(platform.tweens.to(*gone, {.x = 5}, {}).pending());
  EXPECT_FALSE(platform.timers.after(1ms, *gone, [] {}).pending());
  EXPECT_EQ(root.childrenCopy(), std::vector<Handle<Node>>{other});
}

TEST_F(LifetimeTest, QuietEndsWhatTheNodeOwnsButNotTheNodeOrItsChildren) {
  Group& group = root.addGroup();
  const Task own = platform.timers.after(1s, group, [] {});
  const Task childs = platform.timers.after(1s, group.addGroup(), [] {});
  group.quiet();
  EXPECT_FALSE(own.pending());
  EXPECT_TRUE(childs.pending());
  // The group can own new timers right after quiet, which ends only what it owned until then.
  EXPECT_TRUE(platform.timers.after(1s, group, [] {}).pending());
}

TEST_F(LifetimeTest, AnOwnedNodeGoesWhenItIsReplacedOrDropped) {
  {
    Owned<Group> owned = root.addGroup("first");
    // The second group joins the tree before the assignment drops the first, so one child is left.
    owned = root.addGroup("second");
    ASSERT_EQ(root.numChildren(), 1);
    EXPECT_EQ(root.child(1).myName, "second");
  }
  EXPECT_EQ(root.numChildren(), 0);
}

}  // namespace
}  // namespace jumblix
