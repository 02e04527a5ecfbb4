#pragma once

#include <optional>

namespace jumblix {

class Group;
class Image;

struct Portrait {
  int charNum = 1;
  std::optional<int> skinColor;  ///< Only the children have one.
};

/// The picture that room selection shows, and the sports room when a character is won.
Image& addCharPortrait(Group& parent, Portrait portrait);

}  // namespace jumblix
