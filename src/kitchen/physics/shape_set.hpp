#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/body.hpp"

namespace jumblix::kitchen {

/// The convex pieces of one body, clockwise, about the centre of its picture.
using Pieces = std::vector<std::vector<Point>>;

struct ShapeOptions {
  double sc = 1;
  double offX = 0;  ///< Both are added after scaling.
  double offY = 0;
  double density = 2;
  double friction = 0;
  double bounce = 0;
  CollisionFilter filter;
};

std::vector<Fixture> toFixtures(const Pieces& pieces, const ShapeOptions& options);

/// Outlines by frame name, in pixels of the full-size art.
class ShapeSet {
public:
  /// From ".shapes.json" resources. An entry of a later file replaces that of an earlier one.
  ShapeSet(const Platform& platform, std::initializer_list<std::string_view> paths);

  /// An unknown id gives a warning and a plain square, so that the game can go on.
  std::vector<Fixture> get(std::string_view id, const ShapeOptions& options = {}) const;

private:
  const Platform& platform_;
  std::map<std::string, Pieces, std::less<>> data_;
};

}  // namespace jumblix::kitchen
