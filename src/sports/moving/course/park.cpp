/*
 * Dresses a course as a park, with a still sky, clouds, trees, grass, road and front plants spread
 * over the camera's layers. The start of each layer follows from its parallax ratio, so the ratios
 * must be set before buildPark() is called, as the constructor of Course does.
 */
#include "sports/moving/course/park.hpp"

#include "foundation/services.hpp"
#include "sports/folders.hpp"
#include "sports/scenery/layers.hpp"

namespace jumblix::sports {
namespace {

constexpr double roadTop = 1020;
constexpr double grassLine = 760;
constexpr double smallTreesY = 690;
constexpr double frontPlantsHeight = 200;
/// The camera looks ahead of a character who has overshot the line, and must not see the road end.
constexpr double spareRoad = 1500;

}  // namespace

SheetInfo parkSheet(const Services& services) {
  return {services, sportsImgDir + "running.png"};
}

double sceneryStartX(const CameraLayer& layer, const ScreenDims& screen) {
  // A slower layer needs less scenery to the left: with a screen 2000 wide and a ratio of 0.5 it
  // starts at -(1000 + 500) * 0.5 = -750.
  return -(screen.screenW / 2 + initDistFromStartLine) * layer.xParallax;
}

double groundStartX(const CameraLayer& layer, const ScreenDims& screen) {
  const double leastLookAhead = 200;
  const double layerX = (halfW + initDistFromStartLine - leastLookAhead) * layer.xParallax;
  // Takes whichever start lies further left. If halfW were 1000, a screen 2400 wide with its left
  // edge at -200 and a ratio of 0.1 would give -170 and -331, so -331 is used.
  return std::min(sceneryStartX(layer, screen), screen.leftEdge - layerX - 1);
}

void buildPark(Course& course, double runOut) {
  const Services& services = course.services();
  const ScreenDims& screen = services.screen;
  const auto startOf = [&](int layer) { return sceneryStartX(course.layer(layer), screen); };
  SceneryLayers park(services, course.strips(), imagesOf(parkSheet(services)));

  createSky(services, course.group(), {.height = grassLine - screen.topEdge + 5});
  park.createCloudsLayer(course.layer(5), {.startX = startOf(5), .startY = screen.topEdge});
  park.createBackTreesAndPlayground(course.layer(4),
                                    {.startX = startOf(4) + 300, .startY = grassLine + 4});
  park.createGreenLayer(course.layer(3), {.startX = groundStartX(course.layer(3), screen),
                                          .grassY = grassLine,
                                          .treesY = smallTreesY});
  const double roadX = startOf(parkMainLayer);
  // roadX is negative, so subtracting it lengthens the road: from -1500 to a finish at 10000 with
  // a run-out of 500, the width is 13500 and the end lies at 12000.
  park.createRoadLayer(course.back(),
                       {.startX = roadX,
                        .mainRoadY = roadTop,
                        .totalRoadW = course.finishLineX() + runOut + spareRoad - roadX});
  park.createFrontLayer(course.layer(1),
                        {.startX = startOf(1), .startY = screen.botEdge - frontPlantsHeight});
  // The road went into the group in which the character already stood, so he is brought before it
  // again.
  course.view().toFront();
}

}  // namespace jumblix::sports
