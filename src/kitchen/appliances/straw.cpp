#include "kitchen/appliances/straw.hpp"

#include "foundation/maths/axis.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix::kitchen {
namespace {

constexpr Size strawSize{14, 370};
constexpr Color strawColor{204 / 255.0, 85 / 255.0, 85 / 255.0};
constexpr double footY = -22;

constexpr double fullLean = 10;
constexpr double fullLeanOffset = 80;
constexpr double shortest = 0.9;
constexpr double longest = 1.22;
constexpr double longestShift = 80;
constexpr double lipHeight = 25;  ///< A tip that ends so far short still touches the lips.

// A change of more than so much is tweened, and a smaller one made at once.
constexpr double leanStep = 5;
constexpr double stretchStep = 0.1;
constexpr double shiftStep = 40;

Slot shiftSlot(Axis axis) {
  return axis == Axis::x ? Slot::moveX : Slot::moveY;
}

}  // namespace

Straw::Straw(Group& contents) : contents_(contents), straw_(contents.addGroup("straw")) {
  straw_->toBack();
  straw_->y = footY;
  straw_->rotation = fullLean;
  straw_->add<Rectangle>(Point{0, -strawSize.height / 2}, strawSize).fill = strawColor;
}

Point Straw::tip() const {
  return straw_->localToContent({0, -strawSize.height});
}

void Straw::lean(double offset) {
  if (transActive(*straw_, Slot::rotation)) return;
  const double angle = -fullLean * std::clamp(offset / fullLeanOffset, -1.0, 1.0);
  if (std::abs(angle - straw_->rotation) > leanStep) {
    rotateObj(*straw_, {.rot = angle, .dur = 130ms});
  } else {
    straw_->rotation = angle;
  }
}

bool Straw::canReach(Point mouth) const {
  const double highestTip = footY - longest * strawSize.height - longestShift;
  return contents_->parent()->contentToLocal(mouth).y >= highestTip - lipHeight;
}

/// The stretch is measured against the straw's own length, and the shift takes what that leaves.
/// Were both to chase the same gap, they would overshoot it and tremble.
void Straw::reachFor(Point mouth) {
  const Point goal = contents_->contentToLocal(mouth);
  const Point reach = Affine::placement({}, straw_->rotation, 1, 1)(Point{0, -strawSize.height});
  const double scale = std::clamp((goal.y - footY) / reach.y, shortest, longest);
  if (!transActive(*straw_, Slot::scale)) stretchTo(scale);

  Point shift = contents_->position() + goal - (straw_->position() + reach * scale);
  for (const Axis axis : {Axis::x, Axis::y}) {
    along(axis, shift) = std::clamp(along(axis, shift), -longestShift, longestShift);
  }
  shiftTo(shift, quickShiftTime);
}

void Straw::reset(Millis shiftTime) {
  cancelTrans(*straw_, Slot::scale);
  cancelAllTrans(*contents_);
  stretchTo(1);
  shiftTo({}, shiftTime);
}

void Straw::stretchTo(double scale) {
  if (std::abs(scale - straw_->yScale) > stretchStep) {
    scaleObj(*straw_, {.ySc = scale, .dur = 220ms});
  } else {
    straw_->yScale = scale;
  }
}

void Straw::shiftTo(Point target, Millis time) {
  for (const Axis axis : {Axis::x, Axis::y}) {
    if (transActive(*contents_, shiftSlot(axis))) continue;
    if (std::abs(along(axis, target) - along(axis, *contents_)) > shiftStep) {
      TweenParams tween{.dur = time};
      along(axis, tween) = along(axis, target);
      moveXY(*contents_, tween);
    } else {
      along(axis, *contents_) = along(axis, target);
    }
  }
}

}  // namespace jumblix::kitchen
