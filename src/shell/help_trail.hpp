#pragma once

#include "platform/display/group.hpp"

namespace jumblix {

/// The dotted line that the help hand's swipe leaves, and that fades behind the finger.
class HelpTrail : public Group {
public:
  using Group::Group;

  /// Lays marks from the origin towards `end`, as far as `finger` has come.
  void start(Node& finger, Point end);
  void stop();

private:
  void layMark(Point end);
};

}  // namespace jumblix
