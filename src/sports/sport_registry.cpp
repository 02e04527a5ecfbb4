/*
 * Builds the map from sport id to factory, first the sports with a function of their own, then one
 * entry for each gym exercise.
 */
#include "sports/sport_registry.hpp"

#include "sports/gym/exercises.hpp"
#include "sports/moving/moving_sports.hpp"

namespace jumblix::sports {

SportRegistry sportFactories() {
  SportRegistry factories{{"running", createRunning},
                          {"bike", createBike},
                          {"steeplechase", createSteeplechase},
                          {"skateboard", createSkateboard},
                          {"skiing", createSkiing},
                          {"snowboard", createSnowboard},
                          {"trampoline", createTrampoline},
                          {"boxing", createBoxing}};
  for (const Exercise& exercise : gymExercises()) {
    // The lambda keeps a reference to the exercise, so the list behind gymExercises() must outlive
    // the registry.
    factories[exercise.id] = [&exercise](const SportParams& params) {
      return createExercise(params, exercise);
    };
  }
  return factories;
}

}  // namespace jumblix::sports
