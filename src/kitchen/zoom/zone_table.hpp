#pragma once

#include "kitchen/appliances/appliance.hpp"
#include "kitchen/character/char_holder.hpp"

// Where each appliance takes foods and taps, and how the room zooms in on it.

namespace jumblix::kitchen {

/// In the appliance's layer.
struct ActivityZone {
  Rect plain;
  Rect zoomed;
  Rect tapArea;
  bool behindFridge = false;
};

ActivityZone activityZoneOf(ApplianceID id, const Layout& layout);

struct ZoomConfig {
  double scale = 1;
  std::array<Point, allLayers.size()> layerPositions;
  ViewPlace character;
};

ZoomConfig zoomConfigOf(ApplianceID id, const Layout& layout);

}  // namespace jumblix::kitchen
