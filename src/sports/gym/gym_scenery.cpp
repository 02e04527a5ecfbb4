#include "sports/gym/gym_scenery.hpp"

#include "foundation/services.hpp"
#include "sports/gym/gym_props.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix::sports {

Group& furnishGym(const SportParams& params, Group& parent) {
  Group& scenery = parent.addGroup("scenery");
  params.gymProps.placeGymGraphic("floor", scenery);
  return scenery;
}

}  // namespace jumblix::sports
