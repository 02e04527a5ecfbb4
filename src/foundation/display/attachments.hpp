#pragma once

#include "platform/display/node.hpp"

namespace jumblix {

/// The node's T, which is made from the arguments when it has none yet.
template <class T, class... Args>
T& attachmentOf(Node& node, Args&&... args) {
  T* existing = node.attached<T>();
  return existing ? *existing : node.attach<T>(std::forward<Args>(args)...);
}

}  // namespace jumblix
