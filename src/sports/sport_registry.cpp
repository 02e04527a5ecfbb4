#include "sports/sport_registry.hpp"

#include "sports/gym/exercises.hpp"

namespace jumblix::sports {

SportRegistry sportFactories() {
  SportRegistry factories;
  for (const Exercise& exercise : gymExercises()) {
    factories[exercise.id] = [&exercise](const SportParams& params) {
      return createExercise(params, exercise);
    };
  }
  return factories;
}

}  // namespace jumblix::sports
