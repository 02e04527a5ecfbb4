#pragma once

#include "platform/core/time.hpp"
#include "shell/room.hpp"

namespace jumblix {

struct Services;

/// Spaces out the requests for a store review.
class ReviewClock {
public:
  explicit ReviewClock(const Services& services);

  void askForReview(ReviewRequest request);
  /// Someone who has just come back to the game is left in peace for a while.
  void onResume();

private:
  const Services& services_;
  Millis nextReviewTime_;
};

}  // namespace jumblix
