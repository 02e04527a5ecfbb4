#pragma once

namespace jumblix::kitchen {

class Appliance;

/// What every part of the kitchen needs to know of the whole. Only the zoom and the room write it.
struct RoomState {
  /// From the start of its zoom-in to the end of its zoom-out.
  Appliance* zoomedAppliance = nullptr;
  bool zoomRunning = false;
  bool roomActive = true;  ///< Until the scene starts to leave.

  bool inZoomMode() const { return zoomedAppliance != nullptr; }
};

}  // namespace jumblix::kitchen
