/*
 * Keeps one record for each pair of touching bodies, which the Box2D callbacks fill and `deliver`
 * reads out after the step. `PreSolve` alone calls the nodes at once, because their answer must
 * reach the solver in the same step. A record passes from touched to begun to ended. Handlers may
 * remove nodes and bodies, so the pair is checked again between calls.
 */
#include "platform/physics/contacts.hpp"

#include <box2d/box2d.h>

namespace jumblix {

// Numbers are not reused, whereas Box2D may give a new body the address of a destroyed one.
void Contacts::enrol(const b2Body& body, Node& node) {
  members_.emplace(&body, Member{++lastNumber_, node});
}

Contacts::Pair& Contacts::pairOf(b2Contact& contact) {
  const b2Body* first = contact.GetFixtureA()->GetBody();
  const b2Body* second = contact.GetFixtureB()->GetBody();
  // The lower number goes first, so bodies 7 and 3 share the key (3, 7) in whichever order Box2D
  // names them. Both must be enrolled, or `at` throws.
  if (members_.at(first).number > members_.at(second).number) std::swap(first, second);
  const Member& a = members_.at(first);
  const Member& b = members_.at(second);
  return pairs_.try_emplace({a.number, b.number}, Pair{first, second, a.node, b.node})
      .first->second;
}

void Contacts::BeginContact(b2Contact* contact) {
  ++pairOf(*contact).touchingFixtures;
}

void Contacts::EndContact(b2Contact* contact) {
  // A count of zero does not remove the pair here, since `deliver` may still owe its nodes the
  // end.
  --pairOf(*contact).touchingFixtures;
}

void Contacts::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
  const Pair& pair = pairOf(*contact);
  for (const auto& [node, other] : {std::tie(pair.a, pair.b), std::tie(pair.b, pair.a)}) {
    // The first node's handler may have removed either node, and then the other is not asked.
    if (!node || !other) break;
    PreCollisionEvent event{.other = *other};
    node->preCollision(event);
    if (!event.enabled) contact->SetEnabled(false);
  }
  // A node that has gone no longer pushes anything. Box2D enables the contact again for the next
  // step.
  if (!pair.a || !pair.b) contact->SetEnabled(false);
}

void Contacts::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  Pair& pair = pairOf(*contact);
  pair.solved = true;
  for (int point = 0; point < impulse->count; ++point) {
    pair.normalImpulse += impulse->normalImpulses[point];
    pair.tangentImpulse += impulse->tangentImpulses[point];
  }
}

bool Contacts::present(const b2Body* body, std::int64_t number) const {
  const auto found = members_.find(body);
  // The number tells the enrolled body from a later one at the same address.
  return found != members_.end() && found->second.number == number;
}

bool Contacts::bothPresent(const Key& key, const Pair& pair) const {
  return present(pair.bodyA, key.first) && present(pair.bodyB, key.second);
}

void Contacts::deliver() {
  // Handlers change the pairs' counts, but only a step adds pairs.
  endParted();
  for (auto& [key, pair] : pairs_) announce(key, pair);
  endParted();
  std::erase_if(pairs_, [](const auto& entry) {
    // A begun pair without contacts can remain when a handler parts it after the loop has passed
    // it; it is kept for its end in the next delivery.
    return entry.second.touchingFixtures == 0 && entry.second.stage != Pair::Stage::begun;
  });
}

void Contacts::announce(const Key& key, Pair& pair) {
  // Taken and reset even if nobody is told, so that the next step adds up from zero.
  const bool solved = std::exchange(pair.solved, false);
  const double force = std::exchange(pair.normalImpulse, 0);
  const double friction = std::exchange(pair.tangentImpulse, 0);

  if (pair.stage == Pair::Stage::touched && bothPresent(key, pair)) {
    pair.stage = Pair::Stage::begun;
    pair.a->collision(CollisionEvent{CollisionEvent::Phase::began, *pair.b});
    if (pair.a && pair.b) pair.b->collision(CollisionEvent{CollisionEvent::Phase::began, *pair.a});
  }
  if (solved && bothPresent(key, pair)) {
    pair.a->postCollision(PostCollisionEvent{*pair.b, force, friction});
  }
  if (solved && bothPresent(key, pair)) {
    pair.b->postCollision(PostCollisionEvent{*pair.a, force, friction});
  }
}

void Contacts::endParted() {
  for (auto& [key, pair] : pairs_) {
    if (pair.stage != Pair::Stage::begun || pair.touchingFixtures > 0) continue;
    // Set before the handlers run, so that the end is told once.
    pair.stage = Pair::Stage::ended;
    if (pair.a && pair.b) pair.a->collision(CollisionEvent{CollisionEvent::Phase::ended, *pair.b});
    if (pair.a && pair.b) pair.b->collision(CollisionEvent{CollisionEvent::Phase::ended, *pair.a});
  }
}

}  // namespace jumblix
