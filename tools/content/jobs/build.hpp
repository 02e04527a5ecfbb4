#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/jobs/plan.hpp"

namespace jumblix::content {

struct BuildOptions {
  std::filesystem::path resourceFolder;
  std::filesystem::path cacheFolder;  ///< empty for none
  std::vector<std::string> only;      ///< prefixes of job names; empty for all
  int threads = 1;
  bool showProgress = false;
  /// What the resource folder's stamp holds once every job's results are current; it is removed
  /// before any are changed. Empty for no stamp.
  std::string stamp;
};

struct BuildReport {
  int made = 0;
  int fetched = 0;
  int current = 0;
  int removed = 0;
  std::vector<std::string> errors;
};

/// Brings the resource folder up to date. A job that fails does not stop the others.
BuildReport build(const std::vector<PlannedJob>& jobs, const BuildOptions& options);

}  // namespace jumblix::content
