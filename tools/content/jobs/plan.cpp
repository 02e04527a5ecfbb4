/*
 * Asks each recipe for its jobs and gives every job a fingerprint. The planner lists the content
 * folder once and then hands itself to the recipes, which can look up sources in it and add jobs.
 * Each added job is hashed from its name, its recipe's code and its input files, so a change to
 * one of these gives a new fingerprint.
 */
#include "content/jobs/plan.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace jumblix::content {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> listSources(const fs::path& folder) {
  std::vector<std::string> sources;
  for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
    const char initial = entry->path().filename().native().front();
    // An initial _ or . hides a file, or a folder with all that is in it.
    if (initial == '_' || initial == '.') {
      entry.disable_recursion_pending();
    } else if (entry->is_regular_file()) {
      sources.push_back(entry->path().native().substr(folder.native().size() + 1));
    }
  }
  // Directory order is unspecified; sorting makes the list repeatable.
  std::ranges::sort(sources);
  return sources;
}

class Planner final : public Book {
public:
  explicit Planner(const Project& project)
      : folder_(project.folder / "content"),
        sources_(listSources(folder_)),
        fingerprints_(project) {}

  std::vector<PlannedJob> plan(std::span<const Recipe* const> recipes) && {
    for (const Recipe* recipe : recipes) {
      // Must be set before the recipe plans, since add reads it.
      code_ = fingerprints_.ofCode(recipe->sourceFile);
      recipe->plan(*this);
    }
    return std::move(jobs_);
  }

  void add(Job job) override {
    if (!names_.insert(job.name).second) throw std::runtime_error(job.name + " has two sources");
    // With the name included, two jobs with equal code and inputs still get separate results.
    std::string ingredients = job.name + '\n' + code_;
    for (const std::string& input : job.inputs) ingredients += fingerprints_.ofFile(input);
    jobs_.push_back({std::move(job), digest(ingredients)});
  }

  std::vector<std::string> sources(std::string_view suffix) const override {
    std::vector<std::string> matching;
    for (const std::string& source : sources_) {
      if (source.ends_with(suffix)) matching.push_back(source);
    }
    return matching;
  }

  std::string locate(const std::string& source) const override {
    return (folder_ / source).lexically_normal();
  }

private:
  // Declared before sources_, whose initialiser reads it.
  fs::path folder_;
  std::vector<std::string> sources_;
  Fingerprints fingerprints_;
  std::string code_;  ///< the fingerprint of the recipe that is being asked
  std::set<std::string> names_;
  std::vector<PlannedJob> jobs_;
};

}  // namespace

std::vector<PlannedJob> planJobs(const Project& project, std::span<const Recipe* const> recipes) {
  return Planner(project).plan(recipes);
}

}  // namespace jumblix::content
