#pragma once

#include "foundation/maths/axis.hpp"
#include "platform/display/node.hpp"

// The sounds of foods and the glass hitting things. A body that has made one is marked with its
// place, and stays quiet while the mark lasts, so that one pressed against a wall does not rattle.

namespace jumblix::kitchen {

/// When a hit wipes the marks of a body that no finger holds.
enum class Wipe {
  always,
  afterBorder,  ///< Only if it has hit a border since: the counter sounds once for each fall.
};

struct KnockParams {
  Axis axis = Axis::y;  ///< Of the mark: x for a side wall.
  bool isBorder = false;
  Wipe wipe = Wipe::always;
  Callback<void(double force)> play;
};

/// Makes a static body sound when it is hit with a force above 0.5, at most every 500 ms. This
/// takes its post-collision listener.
void addKnockSound(Node& obstacle, KnockParams params);

/// At every event of a drag: forgets a mark that lies more than 50 units behind.
void ageSoundMarks(Node& dragged);
void clearSoundMarks(Node& dragged);

}  // namespace jumblix::kitchen
