/*
 * Checks where nodes lie and how they are ordered in the tree. The expected numbers are in content
 * coordinates, so they include the anchor, scale, rotation and position of each node on the way
 * up.
 */
#include "platform/display/shapes.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

using TreeTest = PlatformTest;

void expectNear(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.left, expected.left, 1e-9);
  EXPECT_NEAR(actual.top, expected.top, 1e-9);
  EXPECT_NEAR(actual.right, expected.right, 1e-9);
  EXPECT_NEAR(actual.bottom, expected.bottom, 1e-9);
}

TEST_F(TreeTest, AShapeHangsFromItsAnchorButItsOriginIsItsCentre) {
  auto& shape = root.add<Rectangle>(Point{100, 100}, Size{40, 20});
  shape.setAnchor(-1, 0);
  shape.rotation = 90;
  shape.xScale = -2;
  // Anchors run from 0 to 1 across the shape, so this one lies a whole width left of its left
  // edge, on its top line. The centre is (60, 10) from it, (-120, 10) after scaling and (-10,
  // -120) after the turn, which ends at (90, -20).
  expectNear(shape.contentBounds(), {80, -60, 100, 20});
  EXPECT_NEAR((shape.localToContent() - Point{90, -20}).length(), 0, 1e-9);
  EXPECT_NEAR(shape.contentToLocal({90, -20}).length(), 0, 1e-9);
  EXPECT_EQ(shape.width(), 40);
}

TEST_F(TreeTest, AGroupIgnoresItsAnchorUnlessItsChildrenAnchorIt) {
  Group& group = root.addGroup();
  group.add<Rectangle>(Point{50, 50}, Size{20, 20});
  group.add<Rectangle>(Point{150, 50}, Size{20, 20}).visible = false;
  group.addGroup("empty").x = 900;
  group.setAnchor(1, 1);
  // The hidden rectangle counts towards the bounds, but the empty group at 900 does not.
  expectNear(group.contentBounds(), {40, 40, 160, 60});
  group.anchorChildren = true;
  // The lower right corner now sits at the group's origin, so the 120 by 20 area lies above and to
  // the left of it.
  expectNear(group.contentBounds(), {-120, -20, 0, 0});
}

TEST_F(TreeTest, AContainerHasItsOwnSizeAsBounds) {
  auto& container = root.add<Container>(Size{100, 10});
  container.add<Rectangle>(Point{}, Size{500, 500});
  container.rotation = 90;
  expectNear(root.contentBounds(), {-5, -50, 5, 50});
}

TEST_F(TreeTest, InsertingMovesANodeAndKeepsItsLocalPlace) {
  Group& a = root.addGroup("a");
  Group& b = root.addGroup("b");
  Group& c = root.addGroup("c");
  const auto order = [this] {
    std::string names;
    for (const auto& child : root.children()) names += child->myName;
    return names;
  };
  root.insert(a);
  EXPECT_EQ(order(), "bca");
  // The place counts from 1 and applies once a has been taken out: a goes second into bc.
  root.insert(2, a);
  EXPECT_EQ(order(), "bac");

  b.x = 100;
  c.x = 7;
  b.insert(c);
  c.insert(b);  // Would make a ring.
  EXPECT_EQ(order(), "ba");
  EXPECT_EQ(c.localToContent(), (Point{107, 0}));
}

}  // namespace
}  // namespace jumblix
