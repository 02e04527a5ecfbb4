/*
 * Plays kitchen sessions at one appliance at a time, by touches, key presses and game time. The
 * helpers at the top turn places inside an appliance into content coordinates at the zoom of that
 * moment, so a point taken before a zoom is stale after it. The tests below them run their
 * scenarios over a set of appliances. They call enterKitchen before looking up an appliance,
 * because the lookup searches the live tree.
 */
#include "play/appliance_test.hpp"

#include <gmock/gmock.h>

#include "kitchen/zoom/zone_table.hpp"

namespace jumblix {

using kitchen::Food;
using kitchen::FoodPtr;

std::string ApplianceTest::nameOf(ID id) {
  // The entries follow applianceIndex, as the mouths below do. They also become test name
  // suffixes, for which gtest accepts letters, digits and underscores.
  constexpr kitchen::PerAppliance<const char*> names{"blender", "microwave", "oven",
                                                     "pot",     "pan",       "cuttingBoard"};
  return names[applianceIndex(id)];
}

const Group& ApplianceTest::groupOf(ID id) const {
  // The talk balloon has pictures of the same names.
  const std::vector<const Node*> named = game->findAll(nameOf(id));
  return *(*std::ranges::find(named, nameOf(id), &Node::myName))->asGroup();
}

Point ApplianceTest::mouthOf(ID id) const {
  constexpr kitchen::PerAppliance<Point> mouths{
      {{0, -800}, {-90, -464}, {747, -600}, {0, -300}, {-290, -300}, {-365, -450}}};
  const Point middle = groupOf(id).localToContent(mouths[applianceIndex(id)]);
  // Keeps the point at least 60 units to the left of the fridge: with the fridge's edge at 1900,
  // an x of 2000 becomes 1840, while 1500 stays as it is.
  return {std::min(middle.x, fridge().contentBounds().left - 60), middle.y};
}

bool ApplianceTest::zoomedOn(ID id) const {
  const Point mouth = mouthOf(id);
  return groupOf(id).toContent().a > 0.95 && mouth.x > 500 && mouth.x < 800 && mouth.y > 0 &&
         mouth.y < fullH;
}

FoodPtr ApplianceTest::zoomIn(ID id, std::string_view food) {
  // The drop itself sets off the zoom, so the mouth is looked up at the zoom from before it.
  FoodPtr taken = put(food, mouthOf(id));
  game->wait(1100ms);
  return taken;
}

void ApplianceTest::zoomIn(ID id, const Food& food) {
  put(food, mouthOf(id));
  game->wait(1100ms);
}

void ApplianceTest::zoomIn(ID id) {
  game->tap(mouthOf(id));
  game->wait(1100ms);
}

void ApplianceTest::zoomOut() {
  pressBackKey();
  waitUntil([this] { return zoomedOut(); }, "the zoom-out", 4s);
  game->wait(1500ms);
}

void ApplianceTest::chop(const kitchen::Food& food, double offset) {
  const Point at = food.node().localToContent() + Point{offset, 0};
  game->drag(at - Point{0, 400}, at + Point{0, 300}, 4);
  game->wait(1500ms);
}

void ApplianceTest::sip(int frames) {
  const Point home = centreOf("glass");
  game->down(home);
  game->move(mouth() + Point{0, 260});
  // The frames count from the moment the drinking face appears, so zero still gives a brief sip.
  // If it doesn't appear within 500 ms, no frames are added and the glass goes back.
  if (game->stepUntil([this] { return drinks(); }, 500ms)) game->step(frames);
  game->move(home);
  game->wait(300ms);
  EXPECT_FALSE(drinks());
  game->up(home);
  waitForRest();
}

double ApplianceTest::feed(const Food& food) {
  // Read before the wait for rest, so weight that is saved during that wait is part of the result
  // too.
  const double before = savedWeight();
  waitForRest();
  put(food, mouth());
  game->wait(3s);
  return savedWeight() - before;
}

namespace {

using kitchen::ApplianceID;
using testing::SizeIs;

class EveryAppliance : public ApplianceTest, public testing::WithParamInterface<ApplianceID> {
public:
  using ApplianceTest::nameOf;

protected:
  const ID id = GetParam();
};
// A suite of its own: gtest registers tests by suite name, so the EveryAppliance tests don't run a
// second time for these four.
class Cooker : public EveryAppliance {};

const auto byName = [](const auto& info) { return EveryAppliance::nameOf(info.param); };
INSTANTIATE_TEST_SUITE_P(Kitchen, EveryAppliance, testing::ValuesIn(kitchen::allAppliances),
                         byName);
INSTANTIATE_TEST_SUITE_P(Kitchen, Cooker,
                         testing::Values(ApplianceID::microwave, ApplianceID::oven,
                                         ApplianceID::pot, ApplianceID::pan),
                         byName);

/// Where all of its parts are, and what they show.
std::vector<std::string> looksOf(const Node& node) {
  if (!node.shown()) return {};
  std::vector<std::string> looks;
  if (const Group* group = node.asGroup()) {
    for (const Handle<Node>& child : group->children()) {
      std::ranges::move(looksOf(*child), std::back_inserter(looks));
    }
  } else if (!node.describe().frame.empty()) {
    const Rect bounds = node.contentBounds();
    // A part at left 12.4 and top 30.6 ends in "12 31". Rounding hides tiny drifts, and the sort
    // below makes the order of the children irrelevant.
    looks.push_back(node.describe().frame + " " + std::to_string(std::lround(bounds.left)) + " " +
                    std::to_string(std::lround(bounds.top)));
  }
  std::ranges::sort(looks);
  return looks;
}

TEST_P(EveryAppliance, InvitesAFoodThatIsHeldOverItAndSettlesWhenThatLeaves) {
  enterKitchen();
  const auto visit = [&](Millis stay) {
    carry("apple", mouthOf(id));
    game->wait(stay);
    // Taken while the food is still held over the appliance. It is let go at the plate, so the
    // visit leaves nothing inside.
    const auto invited = looksOf(groupOf(id));
    game->move(abovePlate);
    game->wait(1s);
    game->up(abovePlate);
    return invited;
  };
  visit(0ms);  // The oven starts with another picture of its shut door.
  const auto atRest = looksOf(groupOf(id));

  EXPECT_NE(visit(1400ms), atRest);
  EXPECT_EQ(looksOf(groupOf(id)), atRest);
}

TEST_P(EveryAppliance, CanBeLeftAtAnyMomentAndLosesNothing) {
  enterKitchen();
  zoomIn(id);
  zoomOut();
  const auto atRest = looksOf(groupOf(id));
  const int bodies = game->counts().bodies;

  // The zoom, a second food's glide, and the doors that open and shut for both.
  for (int frames = 0; frames < 56; frames += frames < 30 ? 10 : 2) {
    SCOPED_TRACE(frames);
    put("biscuit", mouthOf(id));
    // The loop takes 0, 10, 20 and 30 frames with one food, then 32 to 54 in twos with a second
    // food dropped after frame 31. At 54 that means 31 steps, the second drop and 22 more steps,
    // with the second mouth looked up afresh.
    game->step(std::min(frames, 31));
    const int dropped = frames > 30 ? 2 : 1;
    if (dropped == 2) put("biscuit", mouthOf(id));
    game->step(std::max(0, frames - 32));
    zoomOut();

    const kitchen::FoodList foods = foodsInRoom();
    ASSERT_THAT(foods, SizeIs(id == ID::blender ? 0 : dropped));
    for (const FoodPtr& food : foods) {
      EXPECT_FALSE(food->cooking.isCooking);
      food->node().remove();
    }
    game->step();
    ASSERT_EQ(looksOf(groupOf(id)), atRest);
    ASSERT_EQ(game->counts().bodies, bodies);
  }
  waitUntil([&] { return game->counts().sounds <= 1; }, "all but the music to end");
}

TEST_P(EveryAppliance, LetsGoOfAHeldFoodAtTheZoomOutAndCanBeQuitWhileItWorks) {
  enterKitchen();
  zoomIn(id);
  put("orange", mouthOf(id));
  game->step(5);
  if (id == ID::oven) {
    game->wait(1s);
    tap("oven-base");
    game->wait(1s);
  }
  // Five frames after the drop the food must still be in the room, in the blender too, or at(0)
  // throws.
  const FoodPtr orange = foodsInRoom().at(0);
  game->down(orange->node().localToContent());
  EXPECT_TRUE(orange->isFocus());
  zoomOut();
  EXPECT_FALSE(orange->isFocus());
  game->up(abovePlate);

  zoomIn(id, "apple");
  quit();
}

TEST_P(EveryAppliance, KeepsAFoodThatIsDroppedAtTheEdgeOfItsZone) {
  enterKitchen({.allFoods = true});
  zoomIn(id);
  const kitchen::Layout layout{ScreenDims(game->platform.device)};
  const Rect zone = groupOf(id).parent()->toContent()(activityZoneOf(id, layout).zoomed);
  // With the zone starting at 100 and the visible part at -50, the later of 100 and 150 counts,
  // and the inset of 30 gives 180.
  const double left = std::max(zone.left, layout.visible.left + 200) + 30;
  const double right = std::min(zone.right, fridge().contentBounds().left) - 30;
  const double top = std::max(zone.top, 0.0) + 30;
  const double bottom = std::min(zone.bottom, fullH) - 30;
  const std::array<Point, 4> corners{{{left, top}, {left, bottom}, {right, top}, {right, bottom}}};

  for (std::size_t turn = 0; const FoodKind& kind : foodCatalogue()) {
    put(kind.id, corners[turn++ % corners.size()]);
    game->wait(2s);
    const kitchen::FoodList foods = foodsInRoom();
    ASSERT_THAT(foods, SizeIs(1)) << kind.id;
    EXPECT_TRUE(foods[0]->inActivity) << kind.id;
    // Allows from 50 above the mouth to 850 below it.
    EXPECT_NEAR(foods[0]->node().localToContent().y, mouthOf(id).y + 400, 450) << kind.id;
    foods[0]->node().remove();
  }
}

TEST_P(Cooker, CooksChickenUntilItIsEaten) {
  options.profile.pixels = smallScreen;
  enterKitchen({.weight = 20});
  const FoodPtr chicken = zoomIn(id, "chicken");
  game->wait(2500ms);
  EXPECT_TRUE(chicken->cooking.isCooking);
  EXPECT_EQ(chicken->cookFrames, kitchen::totalCookFrames);

  zoomOut();
  game->wait(4s);
  // Being cooked must not change what a food weighs.
  EXPECT_NEAR(feed(*chicken), chicken->kind->addsWeight(), 1e-6);
}

TEST_P(Cooker, PushesOutItsOldestFoodWhenItIsFull) {
  enterKitchen();
  const std::size_t capacity = id == ID::oven ? 9 : 7;
  kitchen::FoodList foods{zoomIn(id, "biscuit")};
  // With a capacity of 7 the loop adds foods until there are 8. The oldest is seen to exist just
  // before the last drop, with 7 inside, and has to be gone after it.
  while (foods.size() <= capacity) {
    EXPECT_TRUE(foods.front()->exists());
    foods.push_back(put("biscuit", mouthOf(id)));
    game->wait(700ms);
  }
  EXPECT_FALSE(foods.front()->exists());

  zoomOut();
  foods.erase(foods.begin());
  EXPECT_THAT(foodsInRoom(), testing::UnorderedElementsAreArray(foods));
}

}  // namespace
}  // namespace jumblix
