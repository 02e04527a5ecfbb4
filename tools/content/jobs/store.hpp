#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/jobs/plan.hpp"

namespace jumblix::content {

/// The results of jobs, one folder for each fingerprint. A folder appears whole or not at all and
/// never changes, so any number of builds can share a store.
class Store {
public:
  explicit Store(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Runs the job unless its results are there, or another build is just making them. Answers
  /// whether it ran.
  bool provide(const PlannedJob& planned) const;

  /// Puts the job's results into the resource folder and answers their paths there.
  std::vector<std::string> install(const PlannedJob& planned,
                                   const std::filesystem::path& resourceFolder) const;

private:
  std::filesystem::path folder_;
};

}  // namespace jumblix::content
