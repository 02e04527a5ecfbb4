#pragma once

#include <string>
#include <vector>

#include "content/picture/geometry.hpp"
#include "content/picture/path.hpp"

namespace jumblix::content {

/// An area as polygons that do not overlap, which can be cut by another where a renderer has no
/// clip to do it. Curves become lines within a tolerance of the caller's choosing.
class Region {
public:
  Region() = default;

  /// What the path fills, by the even-odd rule or else the non-zero one, after `map`.
  static Region filled(const Path& path, bool evenOdd, const Affine& map, double tolerance);
  /// What a line of that width along the path covers, with round ends and corners, after `map`.
  static Region stroked(const Path& path, double width, const Affine& map, double tolerance);

  friend Region operator&(const Region& a, const Region& b);
  friend Region operator|(const Region& a, const Region& b);

  bool empty() const { return polygons_.empty(); }
  /// As SVG path data after `map`, to be filled by either rule.
  std::string pathData(const Affine& map) const;

private:
  std::vector<std::vector<Point>> polygons_;
};

}  // namespace jumblix::content
