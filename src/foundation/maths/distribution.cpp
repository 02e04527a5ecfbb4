/*
 * Places things along a line by dividing the free length into weighted gaps, one more than there
 * are things. When the sizes leave no free length, only the centres are spread, and a size that is
 * not positive puts every position at the start.
 */
#include "foundation/maths/distribution.hpp"

#include <algorithm>
#include <numeric>

#include "foundation/log.hpp"
#include "platform/core/random.hpp"

namespace jumblix {
namespace {

constexpr int maxGapWeight = 1000;

std::vector<double> spreadEvenly(const DistributeParams& params) {
  const auto count = static_cast<int>(params.sizes.size());
  // One step more than there are things keeps the centres off both ends: three things from 0 to
  // 100 stand at 25, 50 and 75.
  const double step = (params.pEnd - params.pStart) / (count + 1);
  std::vector<double> centres;
  for (int i = 1; i <= count; ++i) centres.push_back(params.pStart + i * step);
  return centres;
}

std::vector<double> spreadWithGaps(Random& random, const DistributeParams& params, double free) {
  std::vector<int> weights(params.sizes.size() + 1);
  for (int& weight : weights) weight = params.equal ? maxGapWeight : random.upTo(maxGapWeight);
  const int totalWeight = std::reduce(weights.begin(), weights.end());

  std::vector<double> centres;
  double edge = params.pStart;
  for (std::size_t i = 0; i < params.sizes.size(); ++i) {
    // Two things of size 20 from 0 to 100 leave 60 free. Equal gaps are then 20 each, and the
    // centres 30 and 70.
    edge += free * weights[i] / totalWeight;
    centres.push_back(edge + params.sizes[i] / 2);
    edge += params.sizes[i];
  }
  return centres;
}

}  // namespace

std::vector<double> distributeObjects(const Platform& platform, const DistributeParams& params) {
  const auto& sizes = params.sizes;
  const auto firstBad = std::ranges::find_if(sizes, [](double size) { return size <= 0; });
  // Adds up the sizes before the first bad one only, so a lack of room among those is reported
  // ahead of the bad size.
  const double free = params.pEnd - params.pStart - std::accumulate(sizes.begin(), firstBad, 0.0);

  if (free <= 0) {
    mOut(platform,
         "WARNING: in M.distributeObjects: the total width of objects is larger than the given "
         "distance.");
    return spreadEvenly(params);
  }
  if (firstBad != sizes.end()) {
    mOut(platform,
         "ERROR: in M.distributeObjects: length of objectPositions is smaller than #sizes.");
    return std::vector(sizes.size(), params.pStart);  // NOLINT(modernize-return-braced-init-list)
  }
  return spreadWithGaps(platform.random, params, free);
}

}  // namespace jumblix
