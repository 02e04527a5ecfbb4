#pragma once

#include "foundation/sprites/sheet_info.hpp"
#include "sports/moving/course/course.hpp"

namespace jumblix::sports {

/// The pictures of the park, and of all that is played in it.
SheetInfo parkSheet(const Services& services);

/// Front plants, the playfield, the grass, trees and playgrounds, clouds.
inline const std::vector<Point> parkParallax{{1.5, 1}, {1, 1}, {0.7, 1}, {0.3, 1}, {0.1, 1}};
inline constexpr int parkMainLayer = 2;

/// Where a layer's scenery begins, so that it is there when the character waits at the start.
double sceneryStartX(const CameraLayer& layer, const ScreenDims& screen);
/// The same for a strip whose left end must never be seen, however wide the screen.
double groundStartX(const CameraLayer& layer, const ScreenDims& screen);

/// Fills a course that has the park's layers. The road goes on for `runOut` after the finish line.
void buildPark(Course& course, double runOut);

}  // namespace jumblix::sports
