#pragma once

#include <span>

#include "platform/core/journal.hpp"
#include "platform/files/json.hpp"

namespace jumblix {

class Node;
class Player;
struct Clip;

// The player's answers. README.md beside this file lists their fields.

Json reportTime(const Player& player);
Json reportState(const Player& player);
Json reportNodes(std::span<const Node* const> nodes);
Json reportEvents(std::span<const Journal::Entry> entries);
Json reportClip(const Clip& clip);

}  // namespace jumblix
