#include "foundation/review.hpp"

#include <charconv>

#include "foundation/log.hpp"
#include "foundation/services.hpp"
#include "foundation/settings.hpp"
#include "platform/device/device.hpp"

namespace jumblix {
namespace {

constexpr double firstVersionWithPrompt = 10.3;

/// The first four characters as a number: "10.3.1" gives 10.3, and "9.3.5" nothing.
std::optional<double> versionNumber(std::string_view version) {
  const std::string_view digits = version.substr(0, 4);
  const char* const last = digits.data() + digits.size();
  double number = 0;
  const auto [end, error] = std::from_chars(digits.data(), last, number);
  return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

}  // namespace

void askForReview(const Services& services) {
  if (!services.settings.getAllowReviews()) return;

  mOut(services, "Will ask for review!");
  if (services.settings.getStoreAndPlatform().platform == "ios" &&
      versionNumber(services.device.profile().version) >= firstVersionWithPrompt) {
    services.device.showReviewPrompt();
  }
}

}  // namespace jumblix
