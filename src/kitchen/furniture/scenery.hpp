#pragma once

namespace jumblix::kitchen {

struct RoomContext;

/// All that is only looked at: the wall with its tiles and shelves, and the drawers.
void buildScenery(const RoomContext& room);

}  // namespace jumblix::kitchen
