#pragma once

#include <string>

#include "platform/display/graphic.hpp"
#include "platform/display/group.hpp"
#include "platform/liquid/flow.hpp"

namespace jumblix {

struct LiquidParams {
  /// Of one drop: a white blob whose alpha falls from 0.6 in the middle as 1 - r², to 0 at its
  /// edge.
  std::string image;
  double radius = 13;
  /// A drop alone looks the same whatever this is; the more, the further apart drops melt into one
  /// surface, and the smoother that is.
  double imageRadius = 18;
  /// The breadth of the light along the top of the surface, and of the shade on its lower right.
  double rim = 12;
  int maxDrops = 1000;
  Rect range;  ///< A drop that leaves it is lost.
};

/// Its children show as a liquid does: as one surface in the colours that they draw, lit along the
/// top, and shaded on the lower right and where its mask cuts it off there. So a drink in a glass
/// looks like the liquid that was poured for it.
class LiquidSurface : public Group {
public:
  LiquidSurface(Birth birth, double rim);

  const SurfaceFinish* layerFinish() const override { return &finish_; }

private:
  SurfaceFinish finish_;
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
  /// Shows only where drops add up, so that touching ones make one surface, lit as above.
  const SurfaceFinish* layerFinish() const override { return &finish_; }
  bool covers(Point /*local*/) const override { return false; }
  NodeDescription describe() const override { return {.kind = "liquid"}; }

private:
  Point originOffset() const override { return {}; }
  double spacing() const;
  std::vector<Solid> solidsIn(const Rect& area) const;
  void advance();
  void onFree() override;

  LiquidParams params_;
  SurfaceFinish finish_;
  std::shared_ptr<Texture> picture_;
  std::vector<Drop> drops_;
  Flow flow_;
  FrameListener ticker_;
};

}  // namespace jumblix
