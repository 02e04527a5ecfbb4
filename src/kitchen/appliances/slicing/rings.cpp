#include "kitchen/appliances/slicing/rings.hpp"

#include <optional>

namespace jumblix::kitchen {
namespace {

constexpr double leastArea = 1;
/// The cut passes no corner closer than this, so it always crosses an edge or misses it.
constexpr double clearance = 1e-5;

struct Crossing {
  std::size_t edge;
  Point point;
  double fromEnd;  ///< Along the swipe's line, back from its end.
};

/// A point of a ring. The two ends of a stretch that is still to be cut share a `pairIndex`.
struct Corner {
  Point point;
  std::optional<std::size_t> pairIndex;
};
using MarkedRing = std::vector<Corner>;

/// Of the whole line through the swipe, in order. So they enter and leave in turn.
std::vector<Crossing> findCrossings(const Ring& ring, Point end, Point backwards) {
  std::vector<double> sides;
  for (const Point point : ring) sides.push_back(cross(backwards, point - end));
  while (std::ranges::any_of(sides, [](double side) { return std::abs(side) < clearance; })) {
    for (double& side : sides) side += 2 * clearance;
  }

  std::vector<Crossing> crossings;
  for (std::size_t edge = 0; edge < ring.size(); ++edge) {
    const std::size_t next = (edge + 1) % ring.size();
    if ((sides[edge] < 0) == (sides[next] < 0)) continue;
    const double share = sides[edge] / (sides[edge] - sides[next]);
    const Point point = ring[edge] + (ring[next] - ring[edge]) * share;
    crossings.push_back({edge, point, dot(backwards, point - end)});
  }
  std::ranges::sort(crossings, {}, &Crossing::fromEnd);
  return crossings;
}

/// Both ends of each stretch that lies wholly within the swipe.
std::vector<Crossing> findCuts(const Ring& ring, const Swipe& swipe) {
  const double length = (swipe.start - swipe.end).length();
  if (length == 0) return {};

  const auto crossings = findCrossings(ring, swipe.end, (swipe.start - swipe.end) / length);
  std::vector<Crossing> cuts;
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
    if (crossings[i].fromEnd < 0 || crossings[i + 1].fromEnd > length) continue;
    cuts.insert(cuts.end(), {crossings[i], crossings[i + 1]});
  }
  return cuts;
}

MarkedRing insertCuts(const Ring& ring, const std::vector<Crossing>& cuts) {
  MarkedRing marked;
  for (std::size_t edge = 0; edge < ring.size(); ++edge) {
    marked.push_back({ring[edge]});
    const auto cut = std::ranges::find(cuts, edge, &Crossing::edge);
    if (cut != cuts.end()) marked.push_back({cut->point, (cut - cuts.begin()) / 2});
  }
  return marked;
}

/// The ring that has both ends of the pair gives way to its two halves, at the end of the list.
void splitAtPair(std::vector<MarkedRing>& rings, std::size_t pairIndex) {
  const auto isEnd = [pairIndex](const Corner& corner) { return corner.pairIndex == pairIndex; };
  const auto whole = std::ranges::find_if(
      rings, [&](const MarkedRing& ring) { return std::ranges::count_if(ring, isEnd) == 2; });
  if (whole == rings.end()) return;  // The outline crosses itself.

  const auto first = std::ranges::find_if(*whole, isEnd);
  const auto second = std::find_if(first + 1, whole->end(), isEnd);
  MarkedRing between(first, second + 1);
  MarkedRing around(second, whole->end());
  around.insert(around.end(), whole->begin(), first + 1);
  rings.erase(whole);
  rings.push_back(std::move(between));
  rings.push_back(std::move(around));
}

Ring withoutRepeats(const MarkedRing& marked) {
  const auto same = [](Point a, Point b) { return (a - b).length() < 100 * clearance; };
  Ring ring;
  for (const Corner& corner : marked) {
    if (ring.empty() || !same(corner.point, ring.back())) ring.push_back(corner.point);
  }
  if (same(ring.front(), ring.back())) ring.pop_back();
  return ring;
}

}  // namespace

double polygonArea(std::span<const Point> ring) {
  double doubled = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    doubled += cross(ring[i], ring[(i + 1) % ring.size()]);
  }
  return std::abs(doubled) / 2;
}

std::vector<Ring> slicePolygon(const Ring& outline, const Swipe& swipe) {
  const std::vector<Crossing> cuts = findCuts(outline, swipe);
  if (cuts.empty()) return {};

  std::vector<MarkedRing> parts{insertCuts(outline, cuts)};
  for (std::size_t pair = 0; pair < cuts.size() / 2; ++pair) splitAtPair(parts, pair);

  std::vector<Ring> rings;
  for (const MarkedRing& part : parts) {
    Ring ring = withoutRepeats(part);
    if (polygonArea(ring) >= leastArea) rings.push_back(std::move(ring));
  }
  if (rings.size() < 2) rings.clear();
  return rings;
}

}  // namespace jumblix::kitchen
