/*
 * Declares the factories of the sports, each of which hands the caller a SportModule to own, so
 * that a concrete class such as Skateboard can stay hidden in its own source file.
 */
#pragma once

#include <memory>

#include "sports/sport_module.hpp"

namespace jumblix::sports {

std::unique_ptr<SportModule> createRunning(const SportParams& params);
std::unique_ptr<SportModule> createBike(const SportParams& params);

std::unique_ptr<SportModule> createSteeplechase(const SportParams& params);
std::unique_ptr<SportModule> createSkateboard(const SportParams& params);
std::unique_ptr<SportModule> createSkiing(const SportParams& params);
std::unique_ptr<SportModule> createSnowboard(const SportParams& params);

std::unique_ptr<SportModule> createTrampoline(const SportParams& params);
std::unique_ptr<SportModule> createBoxing(const SportParams& params);

}  // namespace jumblix::sports
