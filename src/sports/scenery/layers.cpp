/*
 * Builds the layers of scenery that a sport passes: sky, clouds, park, greenery, road and front
 * plants. Apart from the sky and the road's surface, each goes through addStrip, which places a
 * group at the start point and has it filled with pieces. A layer supplies the function that makes
 * a piece and, where wanted, the step to the next one and a change for a piece that moves to the
 * end, so that the repeats differ.
 */
#include "sports/scenery/layers.hpp"

#include <span>

#include "foundation/services.hpp"
#include "foundation/sprites/sheet_info.hpp"
#include "platform/core/random.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"

namespace jumblix::sports {
namespace {

// x counts from the start of the stretch and may be negative: the first trees of parkA begin at
// -80.
struct ParkItem {
  std::string_view frame;
  double x;
};

// Two stretches of park, which take turns. Later items stand in front.
// NOLINTNEXTLINE(modernize-avoid-c-arrays): a grid of rows, which std::array lays one a line
constexpr ParkItem parkA[]{
    {"layer4_trees1", -80},       {"layer4_lamp", 0},           {"layer4_trees2", 310},
    {"layer4_trees3", 310},       {"layer4_trees4", 1170},      {"layer4_lamp", 1650},
    {"layer4_trees2", 2780},      {"layer4_trees5", 1850},      {"layer4_trees6", 2400},
    {"layer4_playground1", 2010}, {"layer4_playground2", 2300}, {"layer4_trres7", 2900},
    {"layer4_trees1", 3500},      {"layer4_lamp", 3700},        {"layer4_trees3", 4020}};
// NOLINTNEXTLINE(modernize-avoid-c-arrays): a grid of rows, which std::array lays one a line
constexpr ParkItem parkB[]{
    {"layer4_trres7", 400},       {"layer4_trees6", 0},         {"layer4_trees2", 860},
    {"layer4_trees3", 1000},      {"layer4_lamp", 1320},        {"layer4_trees4", 2250},
    {"layer4_playground2", 1600}, {"layer4_playground1", 2250}, {"layer4_playground1", 2500},
    {"layer4_trees1", 3360},      {"layer4_lamp", 3000},        {"layer4_trres7", 3900},
    {"layer4_trees5", 4050}};
constexpr double parkGap = 450;

constexpr double roadHeight = 345;
constexpr Color roadColor = convertColorFrom255(143, 126, 145);
constexpr double hedgeHeight = 87;
// Used twice, for the upper plant's height over the lower one and for raising the whole front
// layer, so both change together.
constexpr double topPlantRise = 60;

// The step is measured from the piece's x and leaves its width out, so `least` has to exceed the
// width where pieces must not overlap. The strip keeps the function, and `random` must live as
// long.
NextPieceX randomStep(Random& random, int least, int most) {
  return
      [&random, least, most](const Node& piece) { return piece.x + random.between(least, most); };
}

// The cast drops the fraction: a reach of 50.9 gives whole numbers from -50 to 50.
double randomWithin(Random& random, double reach) {
  return random.between(-static_cast<int>(reach), static_cast<int>(reach));
}

}  // namespace

void createSky(const Services& services, Group& group, const SkyParams& params) {
  // The rectangle is placed by its centre, so half the height is added to bring its top to the
  // screen's edge. The 10 extra units leave 5 to spare on either side.
  auto& sky = group.add<Rectangle>(Point{halfW, services.screen.topEdge + params.height / 2},
                                   Size{services.screen.screenW + 10, params.height});
  sky.gradient = Gradient{params.color1, params.color2};
  sky.toBack();
}

CreateImage imagesOf(const SheetInfo& sheet) {
  // The sheet is captured by value, so the function may outlive the argument.
  return [sheet](Group& parent, std::string_view frame) -> Node& {
    return sheet.createSingleObj(parent, frame);
  };
}

// The group carries the start point, and the pieces inside it count from x = 0.
Group& SceneryLayers::addStrip(Group& group, Point start, const StripParams& params) {
  Group& strip = group.addGroup(params.id);
  strip.setPosition(start);
  strips_.add(strip, params);
  return strip;
}

double SceneryLayers::screens(double count, double startX) const {
  // The width from startX to the right end of `count` screens. For two screens of 1000 and a
  // startX of -200 it is 2200.
  return count * services_.screen.screenW - startX;
}

Group& SceneryLayers::createCloudsLayer(Group& group, const LayerParams& params) {
  Random& random = services_.random;
  const auto height = [&random]() -> double { return random.between(50, 200); };
  // Capturing by reference is enough here, since getPiece is called only while the strip is being
  // filled. The step and `height` are kept for later and hold on to nothing but the random source.
  const auto cloud = [&](Group& parent) -> Node& {
    return createImage_(parent, random.oneIn(2) ? "cloud1" : "cloud2");
  };
  // The height is drawn once for all the first clouds; a cloud gets one of its own when it moves
  // to the end.
  return addStrip(group, {params.startX, params.startY},
                  {.id = "cloud",
                   .getPiece = cloud,
                   .coverW = params.coverW.value_or(screens(3, params.startX)),
                   .minPieces = params.minPieces.value_or(5),
                   .customGetNextPieceX = randomStep(random, 1200, 4000),
                   .onMoveFirstPiece = [height](Node& piece) { piece.y = height(); },
                   .y = height()});
}

Group& SceneryLayers::createBackTreesAndPlayground(Group& group, const LayerParams& params) {
  const auto stretch = [this](Group& parent) -> Node& {
    using Items = std::span<const ParkItem>;
    // The count is read before addGroup adds to it: the first piece sees 0 and takes parkA, the
    // second sees 1 and takes parkB.
    const Items items = parent.numChildren() % 2 == 0 ? Items(parkA) : Items(parkB);
    Group& piece = parent.addGroup();
    for (const ParkItem& item : items) {
      Node& image = createImage_(piece, item.frame);
      // Images of different heights thus stand with their feet on one line.
      image.anchorY = 1;
      image.x = item.x;
    }
    return piece;
  };
  return addStrip(
      group, {params.startX, params.startY},
      {.id = "trees and props",
       .getPiece = stretch,
       .coverW = params.coverW.value_or(screens(2, params.startX)),
       .minPieces = params.minPieces.value_or(3),
       .customGetNextPieceX = [](const Node& piece) { return piece.x + piece.width() + parkGap; }});
}

Group& SceneryLayers::createSimpleAdjustableGroup(Group& group, const SimpleLayerParams& params) {
  // Without a step of its own, such a strip has its neighbours overlap by one unit and counts as
  // seamless. The default width is 300 more than reaches the end of the first screen.
  return addStrip(
      group, {params.startX, params.startY},
      {.id = params.id,
       .getPiece = [&](Group& parent) -> Node& { return createImage_(parent, params.sheetId); },
       .coverW = params.coverW.value_or(screens(1, params.startX) + 300),
       .minPieces = params.minPieces,
       .customGetNextPieceX = params.customGetNextPieceX,
       .y = params.y});
}

void SceneryLayers::createGreenLayer(Group& group, const GreenLayerParams& params) {
  // No step is given, so the dots run on without gaps, unlike the trees below, which stand 900 to
  // 4000 units apart.
  createSimpleAdjustableGroup(group, {.id = "green dot",
                                      .sheetId = "layer3_floordots",
                                      .startX = params.startX,
                                      .startY = params.grassY,
                                      .coverW = params.grassCoverW});
  if (params.skipTrees) return;

  createSimpleAdjustableGroup(group,
                              {.id = "green round trees",
                               .sheetId = "layer3_roundplants",
                               .startX = params.startX,
                               .startY = params.treesY,
                               .coverW = params.treesCoverW.value_or(screens(2, params.startX)),
                               .minPieces = params.treesMinPieces,
                               .customGetNextPieceX = randomStep(services_.random, 900, 4000)});
}

void SceneryLayers::createRoadLayer(Group& group, const RoadLayerParams& params) {
  // The surface is one plain rectangle and no strip: nothing moves it along, so it ends after
  // totalRoadW.
  auto& road = group.add<Rectangle>(Point{params.startX, params.mainRoadY},
                                    Size{params.totalRoadW, roadHeight});
  road.myName = "road";
  road.setAnchor(0, 0);
  road.fill = roadColor;

  // It starts one unit above the road's lower edge, so that no line of background shows between
  // the two.
  createSimpleAdjustableGroup(group, {.startX = params.startX,
                                      .startY = params.mainRoadY + roadHeight - 1,
                                      .coverW = params.purpleDotCoverW});
  Group& hedge = createSimpleAdjustableGroup(
      group, {.id = "green round plants",
              .sheetId = "layer2_vegetation",
              .startX = params.startX,
              .startY = params.mainRoadY - hedgeHeight,
              .coverW = params.greenPlantsCoverW.value_or(screens(1, params.startX)),
              .minPieces = params.greenPlantsMinPieces});
  // It was added last and would cover the road; at the back, it stands behind everything added to
  // the group so far.
  hedge.toBack();
}

Group& SceneryLayers::createFrontLayer(Group& group, const LayerParams& params) {
  Random& random = services_.random;
  const auto bush = [&](Group& parent) -> Node& {
    Group& piece = parent.addGroup();
    piece.anchorChildren = true;
    // The lower plant's width limits how far the upper one may stand off: at 500 units, up to 200
    // to either side.
    const double width = createImage_(piece, "layer1_vegetation").width();
    createImage_(piece, "layer1_roundplants")
        .setPosition({randomWithin(random, 0.4 * width), -topPlantRise});
    return piece;
  };
  // One step in four leaves a gap of 100 to 300 units; the others let the next bush overlap by up
  // to 150.
  const auto gapOrOverlap = [&random](const Node& piece) {
    return piece.x + piece.width() +
           (random.oneIn(4) ? random.between(100, 300) : random.between(-150, 0));
  };
  const auto replant = [&random](Node& piece) {
    const Group& plants = *piece.asGroup();
    // Children count from 1 in the order in which `bush` makes them: 1 is the lower plant, 2 the
    // upper. Making them in another order there would move the wrong one here.
    Node& top = plants.child(2);
    top.visible = random.oneIn(2);
    // A hidden plant keeps its old x, since it gets a new one whenever it is shown again.
    if (top.visible) top.x = randomWithin(random, 0.5 * plants.child(1).width());
  };
  return addStrip(group, {params.startX, params.startY - topPlantRise},
                  {.id = "purple round plants",
                   .getPiece = bush,
                   .coverW = params.coverW.value_or(screens(1, params.startX)),
                   .minPieces = params.minPieces.value_or(4),
                   .customGetNextPieceX = gapOrOverlap,
                   .onMoveFirstPiece = replant});
}

}  // namespace jumblix::sports
