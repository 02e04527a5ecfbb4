#pragma once

#include <cstdint>
#include <map>

#include <box2d/b2_world_callbacks.h>

#include "platform/physics/body.hpp"

namespace jumblix {

/// Gathers what Box2D says of pairs of fixtures during a step, and afterwards tells the nodes,
/// once for each pair of bodies.
class Contacts : public b2ContactListener {
public:
  /// Bodies are numbered as they are made, so that events come in the same order in every run.
  void enrol(const b2Body& body, Node& node);
  /// After Box2D has destroyed it. What it has begun still ends, as long as both nodes are there.
  void forget(const b2Body* body) { members_.erase(body); }

  void deliver();

private:
  struct Member {
    std::int64_t number;
    Node& node;
  };
  struct Pair {
    enum class Stage { touched, begun, ended };

    const b2Body* bodyA;
    const b2Body* bodyB;
    Handle<Node> a;
    Handle<Node> b;
    int touchingFixtures = 0;
    Stage stage = Stage::touched;
    bool solved = false;
    double normalImpulse = 0;
    double tangentImpulse = 0;
  };
  using Key = std::pair<std::int64_t, std::int64_t>;

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

  Pair& pairOf(b2Contact& contact);
  bool present(const b2Body* body, std::int64_t number) const;
  bool bothPresent(const Key& key, const Pair& pair) const;
  void announce(const Key& key, Pair& pair);
  void endParted();

  std::map<const b2Body*, Member> members_;
  std::map<Key, Pair> pairs_;
  std::int64_t lastNumber_ = 0;
};

}  // namespace jumblix
