#pragma once

#include <vector>

#include "platform/platform.hpp"

namespace jumblix {

struct DistributeParams {
  double pStart = 0;
  double pEnd = 0;
  std::vector<double> sizes;
  bool equal = false;  ///< Equal gaps in place of random ones.
};

/// The centres of things of these sizes along a line, with a gap before, between and after them.
/// When they do not fit, their centres are spread evenly.
std::vector<double> distributeObjects(const Platform& platform, const DistributeParams& params);

}  // namespace jumblix
