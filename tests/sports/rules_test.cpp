/*
 * Checks star ratings, the written time and the pace of repetitions without a stage or a clock.
 * Ratings and times are plain functions held against tables. RepPace keeps state that advances
 * with each idleFrame, so its test is one sequence in which every step builds on those before.
 */
#include <gtest/gtest.h>

#include "sports/gym/rep_pace.hpp"
#include "sports/kit/rating.hpp"

namespace jumblix::sports {
namespace {

// Falling thresholds such as 13, 7, 3 reward low values. Thresholds that neither rise nor fall
// throughout, such as 5, 5, 5 or 3, 7, 1, earn no star.
TEST(Rating, AValueOnAThresholdEarnsIt) {
  struct Case {
    StarThresholds thresholds;
    std::vector<std::pair<double, int>> stars;
  };
  for (const Case& c : {Case{{400, 800, 1200}, {{399, 0}, {400, 1}, {799, 1}, {800, 2}, {1300, 3}}},
                        Case{{13, 7, 3}, {{14, 0}, {13, 1}, {8, 1}, {7, 2}, {3, 3}, {0, 3}}},
                        Case{{5, 5, 5}, {{4, 0}, {5, 0}, {6, 0}}}, Case{{3, 7, 1}, {{5, 0}}}}) {
    for (const auto& [value, stars] : c.stars) {
      EXPECT_EQ(calculateStars(c.thresholds, value), stars) << value << " for " << c.thresholds[0];
    }
  }
}

// Half a second rounds up, so 599500 would be 10:00 and is held at 9:59.
TEST(Rating, TimesAreRoundedToSecondsAndStopShortOfTenMinutes) {
  for (const auto& [ms, text] : {std::pair{0, "0:00"},
                                 {9499, "0:09"},
                                 {9500, "0:10"},
                                 {59500, "1:00"},
                                 {61000, "1:01"},
                                 {599500, "9:59"}}) {
    EXPECT_EQ(getTimeDisplay(Millis(ms)), text);
  }
}

/// The idle frames, from 1, on which the pace complains.
std::vector<int> complaints(RepPace& pace, int frames, bool RepPace::Verdict::*kind) {
  std::vector<int> found;
  for (int frame = 1; frame <= frames; ++frame) {
    if (pace.idleFrame().*kind) found.push_back(frame);
  }
  return found;
}

// The first complaint comes at frame 90 and the next ones 60 apart, yet all three mark one slow
// repetition. Once a repetition has counted and the pace is tightened, the first comes at 30.
TEST(RepPace, IsPatientUntilTheFirstCountAndMarksARepetitionOnce) {
  RepPace pace;
  EXPECT_EQ(complaints(pace, 220, &RepPace::Verdict::tooSlow), (std::vector{90, 150, 210}));
  EXPECT_EQ(pace.numSlowReps(), 1);

  pace.onHalfStarted();
  pace.onRepCounted();
  pace.tighten();
  EXPECT_EQ(complaints(pace, 100, &RepPace::Verdict::tooSlow), (std::vector{30, 90}));
  EXPECT_EQ(pace.numSlowReps(), 2);

  pace.onHalfStarted();
  pace.tighten();
  EXPECT_EQ(complaints(pace, 100, &RepPace::Verdict::needsHelp), std::vector{60});
  pace.onHelpEnded();
  EXPECT_EQ(complaints(pace, 130, &RepPace::Verdict::needsHelp), std::vector{120});
}

}  // namespace
}  // namespace jumblix::sports
