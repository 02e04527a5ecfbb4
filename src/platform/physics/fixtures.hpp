#pragma once

#include "platform/physics/body.hpp"
#include "platform/physics/units.hpp"

namespace jumblix {

/// Adds those of the fixtures that Box2D can take, placed around the node's local origin.
void addFixtures(b2Body& body, const Node& node, const std::vector<Fixture>& fixtures, Scale scale);

}  // namespace jumblix
