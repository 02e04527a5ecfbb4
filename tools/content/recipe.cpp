#include "content/recipe.hpp"

namespace jumblix::content {
namespace {

std::vector<const Recipe*>& registry() {
  static std::vector<const Recipe*> recipes;
  return recipes;
}

}  // namespace

Recipe::Recipe(void (*planJobs)(Book&), std::source_location where)
    : plan(planJobs), sourceFile(where.file_name()) {
  registry().push_back(this);
}

std::span<const Recipe* const> Recipe::all() {
  return registry();
}

}  // namespace jumblix::content
