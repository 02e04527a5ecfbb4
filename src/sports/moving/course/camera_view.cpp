/*
 * Scrolls a stack of layers against a focus point, each by its own parallax ratio. toPoint()
 * stores the focus and makes sure that the frame listener runs, and step() then moves the layers
 * all or part of the way.
 */
#include "sports/moving/course/camera_view.hpp"

#include "foundation/maths/numbers.hpp"
#include "foundation/screen_dims.hpp"

namespace jumblix::sports {

CameraView::CameraView(Birth birth, int numLayers) : Group(birth, "cameraView") {
  while (numChildren() < numLayers) appendLayer();
}

CameraLayer& CameraView::appendLayer() {
  auto& layer = add<CameraLayer>();
  layer.toBack();
  return layer;
}

CameraLayer* CameraView::layer(int number) const {
  if (number < 1 || number > numChildren()) return nullptr;
  // Children are counted from the back and layers from the front: of 8, layer 1 is child 8. Only
  // layers may therefore be added directly to the view.
  return dynamic_cast<CameraLayer*>(&child(numChildren() + 1 - number));
}

void CameraView::setParallax(std::span<const Point> ratios) {
  int number = 0;
  for (const Point ratio : ratios) {
    if (CameraLayer* next = layer(++number)) {
      next->xParallax = ratio.x;
      next->yParallax = ratio.y;
    }
  }
}

void CameraView::track() {
  enterFrame.set(*this, [this] { trackFocus(); });
}

void CameraView::toPoint(Point focus) {
  focus_ = focus;
  if (snapWhenFocused) snap();
  if (!enterFrame.listening()) track();
}

void CameraView::step(double fraction) {
  const Point shift{halfW - inRange(focus_.x, bounds_.xMin, bounds_.xMax),
                    halfH - inRange(focus_.y, bounds_.yMin, bounds_.yMax)};
  for (int number = 1; CameraLayer* moved = layer(number); ++number) {
    // With a shift of -400 and a ratio of 0.5 the target is -200. From -70, a damping of 13 moves
    // the layer by -10.
    moved->x += (shift.x * moved->xParallax - moved->x) * fraction;
    moved->y += (shift.y * moved->yParallax - moved->y) * fraction;
  }
}

}  // namespace jumblix::sports
