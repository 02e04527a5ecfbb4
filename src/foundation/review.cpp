/*
 * Shows the system's review prompt if the settings allow reviews and the device runs a recent
 * enough iOS.
 */
#include "foundation/review.hpp"

#include "foundation/log.hpp"
#include "foundation/services.hpp"
#include "foundation/settings.hpp"
#include "platform/core/strings.hpp"
#include "platform/device/device.hpp"

namespace jumblix {
namespace {

constexpr double firstVersionWithPrompt = 10.3;

}  // namespace

void askForReview(const Services& services) {
  if (!services.settings.getAllowReviews()) return;

  mOut(services, "Will ask for review!");
  // "10.3.1" gives 10.3, and "9.3.5" no number at all.
  const auto version = parseNumber<double>(services.device.profile().version.substr(0, 4));
  // The platform is checked too, since version numbers elsewhere may also exceed 10.3. A version
  // without a number compares as lower and brings no prompt.
  if (services.settings.getStoreAndPlatform().platform == "ios" &&
      version >= firstVersionWithPrompt) {
    services.device.showReviewPrompt();
  }
}

}  // namespace jumblix
