/*
 * Turns the opaque pixels of a bitmap region into a polygon. `traceLargestPatch` floods each patch
 * to find the biggest, then walks its edge from the corner where the scan first met it, noting a
 * point at each turn. `simplifyOutline` closes such a path into a ring and thins it by recursion.
 * Corners are whole numbers between pixels, so the pixel at (x, y) has its top left corner at (x,
 * y).
 */
#include "platform/display/outline.hpp"

#include <array>
#include <optional>

namespace jumblix {
namespace {

/// Fainter pixels are the soft edge or the shadow of a picture, and not the thing itself.
constexpr int leastOpaque = 96;

struct Cell {
  int x = 0;
  int y = 0;

  Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
  bool operator==(const Cell&) const = default;
};

/// Clockwise from the right.
constexpr auto steps = std::to_array<Cell>({{1, 0}, {0, 1}, {-1, 0}, {0, -1}});

class Silhouette {
public:
  Silhouette(const Bitmap& bitmap, const Rect& region)
      : bitmap_(bitmap),
        first_(nearestCorner({region.left, region.top})),
        end_(nearestCorner({region.right, region.bottom})) {}

  // The range is tested before the bitmap is read, so callers may ask about neighbours outside the
  // region, even at -1.
  bool covers(Cell cell) const {
    return cell.x >= first_.x && cell.y >= first_.y && cell.x < end_.x && cell.y < end_.y &&
           bitmap_.at(cell.x, cell.y).a >= leastOpaque;
  }

  /// Its leftmost pixel in its top row.
  std::optional<Cell> startOfLargestPatch() const {
    std::vector<bool> seen(bitmap_.pixels.size());
    std::optional<Cell> start;
    int largest = 0;
    for (int y = first_.y; y < end_.y; ++y) {
      for (int x = first_.x; x < end_.x; ++x) {
        if (!covers({x, y}) || seen[indexOf({x, y})]) continue;
        // The scan goes row by row, so a patch is first met at the leftmost pixel of its top row.
        // Of equally large patches the first one stays.
        if (const int size = flood({x, y}, seen); size > largest) {
          largest = size;
          start = Cell{x, y};
        }
      }
    }
    return start;
  }

private:
  Cell nearestCorner(Point p) const {
    return {std::clamp(static_cast<int>(std::lround(p.x)), 0, bitmap_.width),
            std::clamp(static_cast<int>(std::lround(p.y)), 0, bitmap_.height)};
  }
  std::size_t indexOf(Cell cell) const {
    return static_cast<std::size_t>(cell.y) * bitmap_.width + cell.x;
  }

  int flood(Cell from, std::vector<bool>& seen) const {
    int size = 0;
    for (std::vector<Cell> open{from}; !open.empty();) {
      const Cell cell = open.back();
      open.pop_back();
      // A cell can be pushed by several neighbours before its turn comes; testing on the way out
      // counts it once. Cells that touch only at a corner belong to different patches.
      if (!covers(cell) || seen[indexOf(cell)]) continue;
      seen[indexOf(cell)] = true;
      ++size;
      for (const Cell step : steps) open.push_back(cell + step);
    }
    return size;
  }

  const Bitmap& bitmap_;
  Cell first_;
  Cell end_;
};

double distanceToSegment(Point p, Point from, Point to) {
  const Point along = to - from;
  // A closed ring begins and ends on the same point, which would divide by zero here; the distance
  // is then the one to that point.
  const double share = from == to ? 0 : dot(p - from, along) / dot(along, along);
  return (p - from - along * std::clamp(share, 0.0, 1.0)).length();
}

/// Douglas and Peucker's method. Appends what is kept of the path, its last point aside.
void simplify(std::span<const Point> path, double tolerance, std::vector<Point>& kept) {
  std::size_t furthest = 0;
  double distance = tolerance;
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    if (const double d = distanceToSegment(path[i], path.front(), path.back()); d > distance) {
      distance = d;
      furthest = i;
    }
  }
  // Index 0 is not a candidate, so it means that no point exceeds the tolerance. Both halves below
  // share the furthest point, but each call leaves out its last, so it is kept once.
  if (furthest == 0) {
    kept.push_back(path.front());
    return;
  }
  simplify(path.first(furthest + 1), tolerance, kept);
  simplify(path.subspan(furthest), tolerance, kept);
}

}  // namespace

std::vector<Point> traceLargestPatch(const Bitmap& bitmap, const Rect& region) {
  const Silhouette silhouette(bitmap, region);
  const std::optional<Cell> start = silhouette.startOfLargestPatch();
  if (!start) return {};

  // Walks from corner to corner with the patch on the right hand.
  constexpr auto aheadOnTheRight = std::to_array<Cell>({{0, 0}, {-1, 0}, {-1, -1}, {0, -1}});
  std::vector<Point> outline;
  Cell corner = *start;
  // Arriving upwards, with no patch pixel above the start, forces a right turn there, so the start
  // is noted as a point too. A single pixel gives four points.
  int heading = 3;
  do {
    const int toTheLeft = (heading + 3) % 4;
    const int arriving = heading;
    // Testing the right turn first keeps the walk on its own patch where another touches it at a
    // corner, in line with `flood`.
    if (!silhouette.covers(corner + aheadOnTheRight[heading])) {
      heading = (heading + 1) % 4;
    } else if (silhouette.covers(corner + aheadOnTheRight[toTheLeft])) {
      heading = toTheLeft;
    }
    if (heading != arriving) {
      outline.push_back({static_cast<double>(corner.x), static_cast<double>(corner.y)});
    }
    corner = corner + steps[heading];
  } while (corner != *start);
  return outline;
}

std::vector<Point> simplifyOutline(std::span<const Point> outline, double tolerance) {
  if (outline.empty()) return {};
  std::vector<Point> ring(outline.begin(), outline.end());
  ring.push_back(ring.front());
  std::vector<Point> kept;
  simplify(ring, tolerance, kept);
  // One pixel's outline with a tolerance of 1 keeps two opposite corners, which enclose nothing,
  // so all four come back.
  if (kept.size() < 3) kept.assign(outline.begin(), outline.end());
  return kept;
}

}  // namespace jumblix
