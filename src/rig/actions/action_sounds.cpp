/*
 * Turns a footstep or a hit into a numbered sound id, such as "footstep3", and sends it through a
 * callback tied to the owner. The numbers come from tables that live behind a shared pointer.
 */
#include "rig/actions/action_sounds.hpp"

#include "foundation/maths/random_table.hpp"
#include "foundation/sounds/sound_table.hpp"

namespace jumblix {
namespace {

constexpr int footsteps = 4;
constexpr int skateHits = 4;
constexpr int snowHits = 2;

}  // namespace

struct ActionSounds::Bags {
  Random& random;
  RandomTable<int> stepsTable;
  RandomTable<int> hitSkateTable;
  RandomTable<int> hitSnowTable;
};

ActionSounds::ActionSounds(const Platform& platform, Owner owner, SoundTable& table)
    : play_(std::move(owner), [&table](std::string_view id) { table.playSound(id); }),
      bags_(std::make_shared<Bags>(Bags{platform.random, createRandomTable(platform, footsteps),
                                        createRandomTable(platform, skateHits),
                                        createRandomTable(platform, snowHits)})) {}

// A silent object made by default has no bags, so `play_` must be tested before `bags_` is
// touched.
void ActionSounds::playFootstep() const {
  if (play_) play("footstep" + std::to_string(bags_->stepsTable.giveRandomValue()));
}

void ActionSounds::playSkateHit() const {
  if (!play_) return;
  Random& random = bags_->random;
  // One hit in four is drawn directly and leaves the table as it was; the others take the table's
  // next value.
  const int hit = random.oneIn(4) ? random.upTo(skateHits) : bags_->hitSkateTable.giveRandomValue();
  play("hit" + std::to_string(hit));
}

void ActionSounds::playSnowHit() const {
  if (play_) play("hit" + std::to_string(bags_->hitSnowTable.giveRandomValue()));
}

}  // namespace jumblix
