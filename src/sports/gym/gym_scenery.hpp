#pragma once

#include "sports/sport_module.hpp"

namespace jumblix::sports {

/// Adds a group with the floor and the props of the exercise that is being loaded.
Group& furnishGym(const SportParams& params, Group& parent);

}  // namespace jumblix::sports
