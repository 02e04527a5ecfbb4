/*
 * Sets the earliest time for the next timed review request; construction, a request that goes out
 * and a return to the game can each move it.
 */
#include "shell/review_clock.hpp"

#include <algorithm>

#include "foundation/review.hpp"
#include "foundation/services.hpp"
#include "platform/time/clock.hpp"

namespace jumblix {
namespace {

constexpr Millis betweenRequests = 8min;
constexpr Millis afterResume = 3min;

}  // namespace

ReviewClock::ReviewClock(const Services& services)
    : services_(services), nextReviewTime_(services.clock.now() + betweenRequests) {}

void ReviewClock::askForReview(ReviewRequest request) {
  const Millis now = services_.clock.now();
  // `atOnce` passes even before the deadline, yet still restarts the eight minutes below.
  if (request == ReviewRequest::timeCheck && now <= nextReviewTime_) return;
  jumblix::askForReview(services_);
  nextReviewTime_ = now + betweenRequests;
}

void ReviewClock::onResume() {
  // The later time wins: with 6 minutes left nothing changes, with 1 left it becomes 3.
  nextReviewTime_ = std::max(nextReviewTime_, services_.clock.now() + afterResume);
}

}  // namespace jumblix
