#pragma once

#include <string>

#include "platform/display/node.hpp"
#include "platform/liquid/flow.hpp"

namespace jumblix {

struct LiquidParams {
  std::string image;  ///< Of one drop: a soft white blob, whose alpha drops to 0 at its edge.
  double radius = 13;
  double imageRadius = 18;
  int maxDrops = 1000;
  Rect range;  ///< A drop that leaves it is lost.
};

/// A liquid for the eye alone. Bodies hold and splash it, whatever their filters, unless they are
/// sensors or inactive; it pushes none of them. Its drops lie in the coordinates in which the
/// bodies live, so the node's own place moves only their picture. It rests while it is not shown.
class Liquid : public Node {
public:
  Liquid(Birth birth, const LiquidParams& params);

  /// Fills a simple polygon from above, each column down to the first fixed body.
  void pour(const std::vector<Point>& outline, Color color);
  /// Adds a velocity to the drops in the area.
  void stir(const Rect& area, Point velocity);

  /// Its drops stay where they are from now on.
  void freeze() { ticker_.clear(); }

  std::span<const Drop> drops() const { return drops_; }

  std::optional<Rect> localBounds() const override { return boxAround(drops_); }
  void paint(Painter& painter) const override;
  /// Shows only where drops add up, so that touching ones make one surface.
  const ColorPolynomial* layerFinish() const override;
  bool covers(Point /*local*/) const override { return false; }
  NodeDescription describe() const override { return {.kind = "liquid"}; }

private:
  Point originOffset() const override { return {}; }
  double spacing() const;
  std::vector<Solid> solidsIn(const Rect& area) const;
  void advance();
  void onFree() override;

  LiquidParams params_;
  std::shared_ptr<Texture> picture_;
  std::vector<Drop> drops_;
  Flow flow_;
  FrameListener ticker_;
};

}  // namespace jumblix
