#pragma once

#include "characters/ids.hpp"
#include "rig/face/expr.hpp"

namespace jumblix {

/// Whose face, and which of its three.
struct FaceKind {
  CharID id;
  Posture posture;
  FaceSize size;

  bool isFront() const { return posture == Posture::front; }
  template <class... IDs>
  bool isAnyOf(IDs... ids) const {
    return ((id == ids) || ...);
  }
  template <class T>
  const T& own(const PerCharacter<T>& table) const {
    return table[charIndex(id)];
  }
};

}  // namespace jumblix
