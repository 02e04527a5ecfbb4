/*
 * Changes the character's weight before it calls updateScale, so the refresh follows the change.
 */
#include "sports/sport_module.hpp"

#include "characters/character_data.hpp"
#include "rig/parent_char.hpp"

namespace jumblix::sports {

void SportParams::loseWeight(double amount) const {
  characterData.changeWeight(character.id(), amount, WeightChange::down);
  updateScale();
}

}  // namespace jumblix::sports
