#pragma once

#include <optional>
#include <span>

#include "platform/display/group.hpp"

namespace jumblix::sports {

class CameraLayer : public Group {
public:
  using Group::Group;

  double xParallax = 1;
  double yParallax = 1;
};

/// Of the view point. A side that is left out is open.
struct CameraBounds {
  std::optional<double> xMin, xMax, yMin, yMax;
};

/// Stacked layers that scroll with parallax, so that a moving focus stays at the centre of the
/// screen. Layer 1 is the frontmost. The view itself never moves.
class CameraView : public Group {
public:
  explicit CameraView(Birth birth, int numLayers = 8);

  /// Each step takes a layer one `damping`-th of the rest of its way.
  double damping = 1;
  /// The view lands on a new focus at once.
  bool snapWhenFocused = true;

  /// Behind all the others.
  CameraLayer& appendLayer();
  /// Null when there is none.
  CameraLayer* layer(int number) const;
  /// From layer 1 on.
  void setParallax(std::span<const Point> ratios);
  void setBounds(const CameraBounds& bounds) { bounds_ = bounds; }

  /// One step a frame from now on, however often it is asked.
  void track();
  void cancel() { enterFrame.clear(); }
  void trackFocus() { step(1 / damping); }
  void snap() { step(1); }
  void toPoint(Point focus);

private:
  void step(double fraction);

  Point focus_;
  CameraBounds bounds_;
};

}  // namespace jumblix::sports
