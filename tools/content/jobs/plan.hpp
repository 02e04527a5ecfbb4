#pragma once

#include <span>
#include <string>
#include <vector>

#include "content/jobs/fingerprints.hpp"
#include "content/recipe.hpp"

namespace jumblix::content {

struct PlannedJob {
  Job job;
  std::string fingerprint;  ///< of everything that decides its results
};

/// Asks the recipes for their jobs. Throws if two have the same name or an input is missing.
std::vector<PlannedJob> planJobs(const Project& project, std::span<const Recipe* const> recipes);

}  // namespace jumblix::content
