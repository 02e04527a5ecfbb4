#include "kitchen/zoom/zone_table.hpp"

#include "kitchen/furniture/appliance_set.hpp"

namespace jumblix::kitchen {
namespace {

/// Centres count from the layout's centre and, in the centre layer, from the floor.
struct ZoneRow {
  Point centre;
  Point reach;
  double zoomedY;
  Point zoomedReach;
  Point tapCentre;
  Size tapSize;
  bool behindFridge = false;
};

// clang-format off
constexpr PerAppliance<ZoneRow> zoneRows{{
    {{-540,  250}, {220, 230},  180, {200, 300}, {-540,  250}, {320, 460}},        // blender
    {{ 400,  350}, {270, 150},  350, {330, 180}, { 420,  330}, {500, 310}, true},  // microwave
    {{-720, -360}, {340, 190}, -300, {430, 300}, {-720, -320}, {600, 300}},        // oven
    {{-860, -760}, {200, 170}, -760, {220, 170}, {-860, -690}, {310, 400}},        // pot
    {{-540, -740}, {190, 170}, -740, {190, 170}, {-540, -670}, {310, 340}},        // pan
    {{ 380, -800}, {350, 200}, -820, {520, 280}, { 420, -840}, {500, 390}, true},  // cutting board
}};
// clang-format on

struct ZoomRow {
  double zoom;  ///< Added to the layers' scale.
  Point shift;
  std::optional<double>
      charDx;  ///< And as far again as the screen is wider. Or past its right edge.
  double charDy;
  std::optional<Point> wallShift;  ///< Of the tiles and the shelves, where it is their own.
  std::optional<Point> counterShift;
};

constexpr PerAppliance<ZoomRow> zoomRows{{
    {1.4, {-450, 340}, {}, 4000},                             // blender
    {1.5, {-2950, -150}, -2700, 4000},                        // microwave
    {1.05, {50, -1600}, {}, 2000, {}, Point{-100, -500}},     // oven
    {3.1, {20, -2650}, {}, 2700},                             // pot
    {3.1, {-1200, -2750}, {}, 2700},                          // pan
    {1.6, {-2900, -1200}, -2600, 2700, Point{-2900, -1400}},  // cutting board
}};

constexpr double zoomedCharScale = 2.6;

Point shiftOf(Layer layer, const ZoomRow& row) {
  if (layer == Layer::center) return row.shift;
  return (layer == Layer::counter ? row.counterShift : row.wallShift).value_or(row.shift);
}

}  // namespace

ActivityZone activityZoneOf(ApplianceID id, const Layout& layout) {
  const ZoneRow& row = zoneRows[applianceIndex(id)];
  const Point origin{layout.centerX, layerOf(id) == Layer::center ? layout.floor : 0};
  const auto within = [origin](Point centre, Point reach) {
    return Rect::around(origin + centre, {2 * reach.x, 2 * reach.y});
  };
  return {.plain = within(row.centre, row.reach),
          .zoomed = within({row.centre.x, row.zoomedY}, row.zoomedReach),
          .tapArea = Rect::around(origin + row.tapCentre, row.tapSize),
          .behindFridge = row.behindFridge && layout.canHideFridge};
}

ZoomConfig zoomConfigOf(ApplianceID id, const Layout& layout) {
  const ZoomRow& row = zoomRows[applianceIndex(id)];
  const double charDx = row.charDx ? layout.visible.left + *row.charDx : layout.visible.right + 800;
  ZoomConfig config{.scale = 1 + row.zoom, .character = {charDx, row.charDy, zoomedCharScale}};
  // Zoomed in, an appliance stands in the same place on every screen: on a tall one, one that
  // stands on the floor keeps its distance from the bottom edge.
  const double lowered = layerOf(id) == Layer::center ? layout.floor - fullH : 0;
  const Point unshift{layout.wideShift * config.scale, -lowered * row.zoom};
  for (std::size_t i = 0; i < allLayers.size(); ++i) {
    config.layerPositions[i] = shiftOf(allLayers[i], row) + unshift;
  }
  return config;
}

}  // namespace jumblix::kitchen
