#pragma once

#include "characters/ids.hpp"

namespace jumblix {

struct PatchSize {
  double w;
  double h;
};

/// One set of the pictures that stand in for a gripping hand.
struct HandPatchSet {
  CharID owner;  ///< Whose number the file names carry.
  PatchSize frontInBot;
  PatchSize frontInTop;
  PatchSize sideOut;
};

/// The children share the first set.
inline constexpr std::array<HandPatchSet, 4> handPatchesDims{{
    {CharID::char1, {126, 135}, {123, 75}, {126, 142}},
    {CharID::char4, {138, 148}, {135, 82}, {138, 156}},
    {CharID::char5, {126, 135}, {123, 81}, {126, 142}},
    {CharID::char8, {126, 135}, {123, 81}, {126, 142}},
}};

constexpr const HandPatchSet& handPatchSet(CharID id) {
  for (const HandPatchSet& set : handPatchesDims) {
    if (set.owner == id) return set;
  }
  return handPatchesDims.front();
}

}  // namespace jumblix
