#include "platform/liquid/flow.hpp"

#include <numeric>
#include <utility>

#include "platform/core/time.hpp"

namespace jumblix {
namespace {

/// A liquid that is stiff enough to keep its level needs steps much shorter than a frame.
constexpr int subSteps = 8;
constexpr double stepSeconds = frameTime / 1s / subSteps;

constexpr double reachInSpacings = 1.7;
/// No drop moves further in a step, so that none can pass the middle of a wall.
constexpr double longestMoveInSpacings = 0.5;

/// The sum of the squared closeness of a drop's neighbours, at which it begins to push.
constexpr double restCrowding = 0.55;
/// Beyond this it pushes no harder, so that squeezed liquid does not explode.
constexpr double mostCrowding = 1.2;
constexpr double swellSeconds = 1.5;
/// In reaches a second squared, for each unit of crowding.
constexpr double stiffness = 4500;
/// The shares that two drops in one place would pass on: of speed in a step, of colour in a frame.
constexpr double viscosity = 0.22;
constexpr double colorMixing = 0.12;

double square(double value) {
  return value * value;
}

}  // namespace

Rect boxAround(std::span<const Drop> drops) {
  Rect box = drops.empty() ? Rect{} : Rect::around(drops.front().position, {});
  for (const Drop& drop : drops) box = box.united(Rect::around(drop.position, {}));
  return box;
}

Flow::Flow(double spacing)
    : reach_(spacing * reachInSpacings), topSpeed_(spacing * longestMoveInSpacings / stepSeconds) {}

void Flow::advance(std::vector<Drop>& drops, Point gravity, std::span<const Solid> solids) {
  if (drops.empty()) return;
  for (int step = 1; step <= subSteps; ++step) {
    findPairs(drops);
    pushApart(drops);
    for (Drop& drop : drops) {
      drop.bulk = std::min(1.0, drop.bulk + stepSeconds / swellSeconds);
      drop.velocity += gravity * stepSeconds;
      move(drop, (subSteps - step) * stepSeconds, solids);
    }
  }
  mixColors(drops);
}

/// Row by row, in a grid of one reach with an empty rim. Answers the cells in a row.
int Flow::sortIntoCells(std::vector<Drop>& drops) {
  const Rect box = boxAround(drops);
  const double cellsPerUnit = 1 / reach_;
  const int columns = static_cast<int>(box.width() * cellsPerUnit) + 3;
  const int rows = static_cast<int>(box.height() * cellsPerUnit) + 3;
  const auto cellOf = [&](const Drop& drop) {
    return static_cast<int>((drop.position.y - box.top) * cellsPerUnit) * columns +
           static_cast<int>((drop.position.x - box.left) * cellsPerUnit) + 1;
  };

  cellStarts_.assign(static_cast<std::size_t>(columns) * rows, 0);
  for (const Drop& drop : drops) ++cellStarts_[cellOf(drop)];
  std::partial_sum(cellStarts_.begin(), cellStarts_.end(), cellStarts_.begin());
  unsorted_ = drops;
  cells_.resize(drops.size());
  for (const Drop& drop : unsorted_) {
    const int cell = cellOf(drop);
    const int place = --cellStarts_[cell];
    drops[place] = drop;
    cells_[place] = cell;
  }
  return columns;
}

void Flow::findPairs(std::vector<Drop>& drops) {
  const int columns = sortIntoCells(drops);
  pairs_.clear();
  for (int a = 0; a < std::ssize(drops); ++a) {
    // Those before it in its row, and the row above, have found it already.
    const int cell = cells_[a];
    pairUp(drops, a, a + 1, cellStarts_[cell + 2]);
    pairUp(drops, a, cellStarts_[cell + columns - 1], cellStarts_[cell + columns + 2]);
  }
}

void Flow::pairUp(std::span<const Drop> drops, int a, int first, int end) {
  for (int b = first; b < end; ++b) {
    const Point apart = drops[b].position - drops[a].position;
    if (dot(apart, apart) >= square(reach_)) continue;
    const double distance = std::sqrt(dot(apart, apart));
    const Point direction = distance > 0 ? apart * (1 / distance) : Point{0.6, 0.8};
    const double bulk = std::min(drops[a].bulk, drops[b].bulk);
    pairs_.push_back({a, b, direction, (1 - distance / reach_) * bulk});
  }
}

void Flow::pushApart(std::span<Drop> drops) {
  pressures_.assign(drops.size(), 0);
  for (const Pair& pair : pairs_) {
    pressures_[pair.a] += square(pair.closeness);
    pressures_[pair.b] += square(pair.closeness);
  }
  for (double& crowding : pressures_) {
    crowding = std::clamp(crowding, restCrowding, mostCrowding) - restCrowding;
  }

  const double speedPerPressure = stiffness * reach_ * stepSeconds;
  for (const auto& [a, b, direction, closeness] : pairs_) {
    const double closing = dot(drops[a].velocity - drops[b].velocity, direction);
    const double push = (pressures_[a] + pressures_[b]) * speedPerPressure + closing * viscosity;
    drops[a].velocity -= direction * (push * closeness);
    drops[b].velocity += direction * (push * closeness);
  }
}

void Flow::mixColors(std::span<Drop> drops) const {
  for (const Pair& pair : pairs_) {
    Color& a = drops[pair.a].color;
    Color& b = drops[pair.b].color;
    const double share = colorMixing * pair.closeness;
    const Color before = std::exchange(a, mix(a, b, share));
    b = mix(b, before, share);
  }
}

/// Solids stand where they are at the end of the frame, which is `timeLeft` away. What moves gives
/// the drop its speed; only what is fixed sets it aside, so nothing can press it through a wall.
void Flow::move(Drop& drop, double timeLeft, std::span<const Solid> solids) const {
  const double speedSquared = dot(drop.velocity, drop.velocity);
  if (speedSquared > square(topSpeed_)) {
    drop.velocity = drop.velocity * (topSpeed_ / std::sqrt(speedSquared));
  }
  drop.position += drop.velocity * stepSeconds;

  for (const Solid& solid : solids) {
    const Point met = drop.position + solid.velocity() * timeLeft;
    if (!solid.contains(met)) continue;
    const auto [normal, depth] = solid.contactAt(met);
    drop.velocity += normal * std::max(0.0, dot(solid.velocity() - drop.velocity, normal));
    if (solid.fixed()) drop.position += normal * depth;
  }
}

}  // namespace jumblix
