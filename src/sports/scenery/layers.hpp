#pragma once

#include <optional>
#include <string>

#include "foundation/colors.hpp"
#include "sports/scenery/adjustable_tb.hpp"

namespace jumblix {
class SheetInfo;
struct Services;
}  // namespace jumblix

namespace jumblix::sports {

struct SkyParams {
  Color color1 = skyTopColor;
  Color color2 = skyBotColor;
  double height = 200;  ///< From the top of the screen.
};

/// At the back of the group.
void createSky(const Services& services, Group& group, const SkyParams& params = {});

/// Makes the frame of that name in `parent`.
using CreateImage = std::function<Node&(Group& parent, std::string_view frame)>;
/// Keeps its own copy of the sheet.
CreateImage imagesOf(const SheetInfo& sheet);

// Where a width to cover or a least number of pieces is left out, each layer has its own.

struct LayerParams {
  double startX = 0;
  double startY = 100;
  std::optional<double> coverW;
  std::optional<int> minPieces;
};

struct SimpleLayerParams {
  std::string id = "purple dot";
  std::string sheetId = "layer1_floordots";
  double startX = 0;
  double startY = 100;
  double y = 0;  ///< Of the pieces within the strip.
  std::optional<double> coverW;
  int minPieces = 1;
  NextPieceX customGetNextPieceX;
};

struct GreenLayerParams {
  double startX = 0;
  double grassY = 100;
  std::optional<double> grassCoverW;
  bool skipTrees = false;
  double treesY = 100;
  std::optional<double> treesCoverW;
  int treesMinPieces = 6;
};

struct RoadLayerParams {
  double startX = 0;
  double mainRoadY = 100;
  double totalRoadW = 100;
  std::optional<double> purpleDotCoverW;
  std::optional<double> greenPlantsCoverW;
  int greenPlantsMinPieces = 4;
};

/// Fills a camera's layers with the park, as strips of one AdjustableTb. It is needed only while
/// the scene is being built. Those that make one strip answer its group.
class SceneryLayers {
public:
  SceneryLayers(const Services& services, AdjustableTb& adjustableTb, CreateImage createImage)
      : services_(services), strips_(adjustableTb), createImage_(std::move(createImage)) {}

  Group& createCloudsLayer(Group& group, const LayerParams& params = {});
  Group& createBackTreesAndPlayground(Group& group, const LayerParams& params = {});
  /// One frame, repeated.
  Group& createSimpleAdjustableGroup(Group& group, const SimpleLayerParams& params = {});
  /// Grass and small trees.
  void createGreenLayer(Group& group, const GreenLayerParams& params = {});
  /// The road, with a hedge behind it and a verge below it.
  void createRoadLayer(Group& group, const RoadLayerParams& params = {});
  Group& createFrontLayer(Group& group, const LayerParams& params = {});

private:
  Group& addStrip(Group& group, Point start, const StripParams& params);
  /// So many screens, and the way from `startX` to the first.
  double screens(double count, double startX) const;

  const Services& services_;
  AdjustableTb& strips_;
  CreateImage createImage_;
};

}  // namespace jumblix::sports
