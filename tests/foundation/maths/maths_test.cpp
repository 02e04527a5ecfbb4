/*
 * Pins down the edge cases of the maths helpers: ties, reversed and empty ranges, wrapping, and
 * draws from bags. The pure functions are tested with plain TEST, while those that need services
 * or the journal use the Maths fixture. Where results are random, the tests repeat the draw and
 * check a rule that must hold each time, or that all values turn up.
 */
#include <set>

#include <gmock/gmock.h>

#include "foundation/maths/angles.hpp"
#include "foundation/maths/distribution.hpp"
#include "foundation/maths/lists.hpp"
#include "foundation/maths/numbers.hpp"
#include "foundation/maths/random_table.hpp"
#include "support/foundation_test.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;
using Maths = FoundationTest;

template <class T>
std::vector<T> draw(RandomTable<T>& bag, int count) {
  std::vector<T> values;
  while (std::ssize(values) < count) values.push_back(bag.giveRandomValue());
  return values;
}

TEST(Angles, HalfTurnsAndTiesGoTheAgreedWay) {
  EXPECT_EQ(neutralizeRotation(-190), 170);
  // The default range runs from -180 up to but not including 180, so a half turn comes out
  // negative.
  EXPECT_EQ(neutralizeRotation(180), -180);
  EXPECT_EQ(neutralizeRotation(540, AngleRange::positive), 180);
  // 45 lies midway between 0 and 90, and a tie goes to the larger angle; so does -45, to 0.
  EXPECT_EQ(closestRot(45, 90), 90);
  EXPECT_EQ(closestRot(-45, 90), 0);
  // A step of 0 counts as a full turn, so 350 goes to 360. The range is applied afterwards and
  // makes that 0.
  EXPECT_EQ(closestRot(350, 0), 360);
  EXPECT_EQ(closestRot(350, 0, AngleRange::positive), 0);
  EXPECT_EQ(closestRot(225, 90, AngleRange::aroundZero), -90);
  // Of all angles that look like 350, 710 is the closest to 725.
  EXPECT_EQ(relativeRot(350, 725), 710);
}

TEST(Angles, BearingsCountFromBelowAndCirclesFromAbove) {
  // With y pointing down, 0 means straight below and the angle grows clockwise: left is 90, above
  // 180, right -90. Equal points give 0.
  const std::pair<Point, double> cases[] = {{{0, 5}, 0},   {{0, -5}, 180},  {{5, 0}, -90},
                                            {{-5, 0}, 90}, {{10, 10}, -45}, {{0, 0}, 0}};
  for (const auto& [to, angle] : cases) {
    EXPECT_NEAR(angleBetweenPoints({}, to).angle, angle, 1e-9);
    EXPECT_EQ(angleBetweenPoints({}, to).distance, to.length());
  }
  // Here 0 is straight above the centre and 90 to its right, so these angles cannot be swapped
  // with the bearings without adding half a turn.
  EXPECT_LT(findDistanceXY(pointInCircle({1, 1}, 10, 0), {1, -9}), 1e-9);
  EXPECT_LT(findDistanceXY(pointInCircle({1, 1}, 10, 90), {11, 1}), 1e-9);
}

TEST(Numbers, RangesMayFallCrossOrHaveNoLength) {
  // 2 is a fifth of the way, which would give 120; inverted, it is counted from the other end and
  // gives 180.
  EXPECT_DOUBLE_EQ(twoDistMatch(2, 0, 10, 100, 200, Mapping::inverted), 180);
  // 15 is held at the end of its range. A range without length gives the middle of the target,
  // 0.5.
  EXPECT_EQ(twoDistMatch(15, 0, 10, 200, 100), 100);
  EXPECT_EQ(twoDistMatch(3, 5, 5, 0, 1), 0.5);
  EXPECT_EQ(twoDistMatch(7, 10, 0, 1, 2), 2);
  // With crossed limits the first one wins.
  EXPECT_EQ(inRange(5, 10, 0), 10);
  // The distance is 500, and a speed of 50 covers it in ten tenths of a second. A speed of 0 gives
  // no duration instead of a division by zero.
  EXPECT_EQ(setDuration({}, {300, 400}, 50), 1000ms);
  EXPECT_EQ(setDuration(100, 0), 0ms);
  // Wraps into 1 to 5, not 0 to 4, so 0 becomes 5 and 6 becomes 1.
  EXPECT_THAT((std::vector{normalize(0, 5), normalize(6, 5), normalize(-1, 5), normalize(5, 5)}),
              ElementsAre(5, 1, 4, 5));
}

TEST(Numbers, StepsAndDigits) {
  // 7.5 is a tie and goes down, unlike the angles.
  EXPECT_EQ(getNumberClosestToStep(7.5, 5), 5);
  EXPECT_EQ(getNumberClosestToStep(8, 5), 10);
  EXPECT_EQ(getNumberClosestToStep(-1, 5), std::nullopt);
  EXPECT_DOUBLE_EQ(roundNumber(1.237, 2), 1.24);
  // The sign is dropped from several digits but kept on a single one.
  EXPECT_THAT(extractDigitsFromNumber(-506), ElementsAre(5, 0, 6));
  EXPECT_THAT(extractDigitsFromNumber(-7), ElementsAre(-7));

  SwingingValue swing;
  // The limits 0 and 10 are not shown; at a turn the value next to the limit comes twice. The
  // result carries the direction and must be passed back in.
  for (const double expected : {2, 4, 6, 8, 8, 6, 4, 2, 2, 4}) {
    swing = animateValue(swing, 0, 10, 2);
    EXPECT_EQ(swing.value, expected);
  }
}

TEST_F(Maths, DistributedThingsNeverOverlapWhileTheyFit) {
  // Evenly spread, the 60 left over make three gaps of 20, so the first centre is at 20 + 10.
  // Where 40 must fit into 30, the outer edges stay inside and the things overlap.
  EXPECT_THAT(distributeObjects(services, {0, 100, {20, 20}, true}), ElementsAre(30, 70));
  EXPECT_THAT(distributeObjects(services, {0, 30, {20, 20}}), ElementsAre(10, 20));
  // A size of 0 puts everything at the start.
  EXPECT_THAT(distributeObjects(services, {5, 100, {20, 0, 20}}), ElementsAre(5, 5, 5));
  for (int i = 0; i < 50; ++i) {
    const auto centres = distributeObjects(services, {0, 100, {20, 40}});
    // The centres keep half a size from the borders and 10 + 20 from each other.
    EXPECT_TRUE(centres[0] > 10 && centres[1] - centres[0] > 30 && centres[1] < 80);
  }
}

TEST_F(Maths, ABagGivesEveryValueOnceACycleAndNeverTwiceInARow) {
  for (const int size : {2, 3, 5}) {
    auto bag = createRandomTable(services, size);
    const std::vector<int> values = draw(bag, 60 * size);
    // This looks across the cycles, so the last value of one must differ from the first of the
    // next.
    EXPECT_EQ(std::ranges::adjacent_find(values), values.end());
    for (auto cycle = values.begin(); cycle != values.end(); cycle += size) {
      EXPECT_EQ(std::ssize(std::set(cycle, cycle + size)), size);
    }
  }
}

TEST_F(Maths, BagsInOrderOfOneAndOfNone) {
  auto inOrder = createRandomTable(services, {'a', 'b', 'a'}, BagOrder::inOrder);
  // After a, b, a the next cycle would start with a again, so b is moved to its front: b, a, a.
  EXPECT_THAT(draw(inOrder, 9), ElementsAre('a', 'b', 'a', 'b', 'a', 'a', 'b', 'a', 'a'));
  auto one = createRandomTable(services, 1);
  EXPECT_THAT(draw(one, 3), ElementsAre(1, 1, 1));
  // An empty bag gives the default value and leaves a note in the journal.
  EXPECT_EQ(createRandomTable(services, -2).giveRandomValue(), 0);
  EXPECT_THAT(journaled(Journal::Type::log).back(), testing::HasSubstr("is empty"));
}

TEST_F(Maths, ListsAreChosenFromSortedAndCompared) {
  std::set<int> chosen;
  // If the three are equally likely, 40 draws miss one about three times in ten million runs.
  for (int i = 0; i < 40; ++i) chosen.insert(randChoose(services.random, {4, 5, 6}));
  EXPECT_THAT(chosen, ElementsAre(4, 5, 6));
  EXPECT_EQ(randChoose(services.random, std::vector<std::string>()), "");

  std::vector<int> list{1, 2};
  // Joining a list to itself must append its two old values once, giving 1, 2, 1, 2.
  joinTables(list, list);
  EXPECT_FALSE(areTablesEqual(list, {1, 1, 2, 2}));
  EXPECT_TRUE(areTablesEqual(shuffleTable(services.random, list), {1, 1, 2, 2}, Sorting::allowed));
  EXPECT_THAT(sortObjectsByNumericValue(std::vector<Point>{{1, 2}, {2, 3}, {3, 1}}, &Point::y,
                                        SortDirection::descending),
              ElementsAre(Point{2, 3}, Point{1, 2}, Point{3, 1}));
}

}  // namespace
}  // namespace jumblix
