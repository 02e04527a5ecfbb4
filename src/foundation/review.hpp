#pragma once

namespace jumblix {

struct Services;

/// Shows the store's review prompt, which only iOS 10.3 and later have. The caller decides when.
void askForReview(const Services& services);

}  // namespace jumblix
