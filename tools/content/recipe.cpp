/*
 * Collects a pointer to each recipe as its constructor runs, for all() to hand out.
 */
#include "content/recipe.hpp"

namespace jumblix::content {
namespace {

std::vector<const Recipe*>& registry() {
  // Being local, the list exists before the first recipe registers, whichever source file is
  // initialised first.
  static std::vector<const Recipe*> recipes;
  return recipes;
}

}  // namespace

Recipe::Recipe(void (*planJobs)(Book&), const char* definedIn)
    : plan(planJobs), sourceFile(definedIn) {
  registry().push_back(this);
}

std::span<const Recipe* const> Recipe::all() {
  return registry();
}

}  // namespace jumblix::content
