#pragma once

#include <memory>

#include "foundation/sprites/sheet_info.hpp"
#include "sports/moving/course/course.hpp"
#include "sports/moving/obstacles/obstacle.hpp"

namespace jumblix::sports {

/// Nothing, the playfield, the snow road, which never moves on the screen, ice hills, trees,
/// mountains.
inline const std::vector<Point> snowParallax{{1.3, 1.3}, {1, 1},     {0, 0},
                                             {0.8, 0.8}, {0.5, 0.5}, {0.2, 0.2}};
inline constexpr int snowMainLayer = 2;

/// The slope goes through the origin and falls to the right.
double getYAtX(double x);

/// How far the slope goes on after the finish line.
inline double finishLineToEndRoad(double screenW) {
  return 1.5 * screenW;
}

/// Fills a course that has the slope's layers, and lets it snow.
void buildSnowSlope(Course& course, const SheetInfo& sheet);

std::unique_ptr<Obstacle> createSnowball(Course& course, const SheetInfo& sheet, double x);

}  // namespace jumblix::sports
