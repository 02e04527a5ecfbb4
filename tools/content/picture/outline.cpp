#include "content/picture/outline.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace jumblix::content {
namespace {

constexpr std::size_t mostCorners = 8;
// Box2D welds corners that are closer than a pixel of ours, and aborts if that leaves no area.
constexpr double thinnest = 2.5;
constexpr double smallestIsland = 100;

double areaOf(const Polygon& polygon) {
  double doubled = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    doubled += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  }
  return doubled / 2;
}

/// Positive where a clockwise outline is convex at corner `i`.
double turnAt(const Polygon& p, std::size_t i) {
  return cross(p[i] - p[(i + p.size() - 1) % p.size()], p[(i + 1) % p.size()] - p[i]);
}

bool encloses(const Polygon& polygon, Point point) {
  bool inside = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i];
    const Point b = polygon[(i + 1) % polygon.size()];
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < mix(a, b, (point.y - a.y) / (b.y - a.y)).x) inside = !inside;
  }
  return inside;
}

/// Walks along the pixel edges round each solid area, with the solid on its right.
class Tracer {
public:
  explicit Tracer(const Image& image) : image_(image), walked_(image.pixels().size()) {}

  std::vector<Polygon> islands() {
    std::vector<Polygon> found;
    for (int y = 0; y < image_.height(); ++y) {
      for (int x = 0; x < image_.width(); ++x) {
        if (!solid(x, y) || solid(x, y - 1) || walked_[index(x, y)]) continue;
        Polygon outline = walkFrom(x, y);
        const auto around = [&](const Polygon& p) { return encloses(p, {x + 0.5, y + 0.5}); };
        // A hole is walked the other way round, so its area is negative.
        if (areaOf(outline) >= smallestIsland && std::ranges::none_of(found, around)) {
          found.push_back(std::move(outline));
        }
      }
    }
    return found;
  }

private:
  Polygon walkFrom(const int startX, const int startY) {
    // East, south, west, north: the step, and the pixel ahead on the right.
    constexpr std::array<std::array<int, 4>, 4> ways{
        {{1, 0, 0, 0}, {0, 1, -1, 0}, {-1, 0, -1, -1}, {0, -1, 0, -1}}};
    Polygon outline;
    int x = startX;
    int y = startY;
    int way = 0;
    const auto solidRightOf = [&](int w) { return solid(x + ways[w][2], y + ways[w][3]); };
    do {
      if (way == 0) walked_[index(x, y)] = true;
      outline.push_back({double(x), double(y)});
      x += ways[way][0];
      y += ways[way][1];
      if (!solidRightOf(way)) {
        way = (way + 1) % 4;
      } else if (solidRightOf((way + 3) % 4)) {
        way = (way + 3) % 4;
      }
    } while (x != startX || y != startY || way != 0);
    return outline;
  }

  bool solid(int x, int y) const {
    return x >= 0 && y >= 0 && x < image_.width() && y < image_.height() &&
           image_.alphaAt(x, y) >= 128;
  }

  std::size_t index(int x, int y) const { return std::size_t(y) * image_.width() + x; }

  const Image& image_;
  std::vector<bool> walked_;  ///< the top edge of each pixel
};

/// Douglas and Peucker's simplification; appends what it keeps of [first, last).
void simplify(const Polygon& line, std::size_t first, std::size_t last, double tolerance,
              Polygon& kept) {
  const Point chord = line[last % line.size()] - line[first];
  std::size_t farthest = first;
  double distance = tolerance;
  for (std::size_t i = first + 1; i < last; ++i) {
    const Point offset = line[i] - line[first];
    const double d =
        chord == Point{} ? length(offset) : std::abs(cross(chord, offset)) / length(chord);
    if (d > distance) {
      distance = d;
      farthest = i;
    }
  }
  if (farthest == first) return kept.push_back(line[first]);
  simplify(line, first, farthest, tolerance, kept);
  simplify(line, farthest, last, tolerance, kept);
}

/// Cuts off ears, the one with the shortest cut first, which keeps the triangles stout.
std::vector<Polygon> triangulate(Polygon rest) {
  std::vector<Polygon> triangles;
  while (rest.size() >= 3) {
    const auto earAt = [&](std::size_t i) {
      return Polygon{rest[(i + rest.size() - 1) % rest.size()], rest[i],
                     rest[(i + 1) % rest.size()]};
    };
    const auto cutOf = [&](std::size_t i) { return length(earAt(i)[2] - earAt(i)[0]); };
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      const Polygon ear = earAt(i);
      const auto blocks = [&](Point p) {
        return std::ranges::count(ear, p) == 0 && cross(ear[1] - ear[0], p - ear[0]) >= 0 &&
               cross(ear[2] - ear[1], p - ear[1]) >= 0 && cross(ear[0] - ear[2], p - ear[2]) >= 0;
      };
      if (turnAt(rest, i) <= 0 || std::ranges::any_of(rest, blocks)) continue;
      if (!best || cutOf(i) < cutOf(*best)) best = i;
    }
    if (!best) break;  // what is left has no area
    triangles.push_back(earAt(*best));
    rest.erase(rest.begin() + std::ptrdiff_t(*best));
  }
  return triangles;
}

/// The two as one piece, if they share an edge and the result is a valid piece.
std::optional<Polygon> joined(const Polygon& a, const Polygon& b) {
  if (a.size() + b.size() - 2 > mostCorners) return std::nullopt;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      if (a[i] != b[(j + 1) % b.size()] || a[(i + 1) % a.size()] != b[j]) continue;
      Polygon both;
      for (std::size_t k = 1; k < a.size(); ++k) both.push_back(a[(i + k) % a.size()]);
      for (std::size_t k = 1; k < b.size(); ++k) both.push_back(b[(j + k) % b.size()]);
      for (std::size_t k = 0; k < both.size(); ++k) {
        if (turnAt(both, k) <= 0) return std::nullopt;
      }
      return both;
    }
  }
  return std::nullopt;
}

double thicknessOf(const Polygon& piece) {
  double span = 0;
  for (const Point a : piece) {
    for (const Point b : piece) span = std::max(span, length(a - b));
  }
  return 2 * areaOf(piece) / span;
}

/// Joins one pair; the thinnest pieces go first, as they would otherwise end up as slivers.
bool joinOnePair(std::vector<Polygon>& pieces) {
  std::ranges::stable_sort(pieces, {}, thicknessOf);
  for (auto a = pieces.begin(); a != pieces.end(); ++a) {
    for (auto b = a + 1; b != pieces.end(); ++b) {
      if (std::optional<Polygon> both = joined(*a, *b)) {
        *a = std::move(*both);
        pieces.erase(b);
        return true;
      }
    }
  }
  return false;
}

}  // namespace

std::vector<Polygon> convexPieces(const Image& image, double tolerance) {
  const Point centre{image.width() / 2.0, image.height() / 2.0};
  std::vector<Polygon> result;
  for (const Polygon& island : Tracer(image).islands()) {
    Polygon outline;
    simplify(island, 0, island.size(), tolerance, outline);
    for (Point& corner : outline) corner = corner - centre;
    std::vector<Polygon> pieces = triangulate(outline);
    while (joinOnePair(pieces)) continue;
    for (Polygon& piece : pieces) {
      if (thicknessOf(piece) >= thinnest) result.push_back(std::move(piece));
    }
  }
  if (result.empty()) throw std::runtime_error("nothing is solid enough to trace");
  return result;
}

}  // namespace jumblix::content
