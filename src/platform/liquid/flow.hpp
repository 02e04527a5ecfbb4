#pragma once

#include <span>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/liquid/solid.hpp"

namespace jumblix {

struct Drop {
  Point position;
  Point velocity;
  Color color;
  /// One that is poured into liquid starts at 0 and swells to 1, so that the level rises gently.
  double bulk = 1;
};

/// Around their centres. Empty without drops.
Rect boxAround(std::span<const Drop> drops);

/// Moves drops of liquid: where they crowd they push each other apart, and neighbours take on some
/// of each other's speed and colour. It keeps nothing between frames but its working space.
class Flow {
public:
  /// At rest, drops lie `spacing` apart.
  explicit Flow(double spacing);

  /// One frame. Gravity is in units a second squared.
  void advance(std::vector<Drop>& drops, Point gravity, std::span<const Solid> solids);

private:
  struct Pair {
    int a;
    int b;
    Point direction;   // From a to b.
    double closeness;  // 1 at no distance; 0 at the end of their reach, or without bulk.
  };

  int sortIntoCells(std::vector<Drop>& drops);
  void findPairs(std::vector<Drop>& drops);
  void pairUp(std::span<const Drop> drops, int a, int first, int end);
  void pushApart(std::span<Drop> drops);
  void mixColors(std::span<Drop> drops) const;
  void move(Drop& drop, double timeLeft, std::span<const Solid> solids) const;

  double reach_;
  double topSpeed_;
  std::vector<Drop> unsorted_;
  std::vector<int> cells_;
  std::vector<int> cellStarts_;
  std::vector<Pair> pairs_;
  std::vector<double> pressures_;
};

}  // namespace jumblix
