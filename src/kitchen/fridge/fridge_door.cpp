/*
 * Draws the door as one of seven flat pictures and swings it by one picture per frame event
 * towards a target. Frame numbers run from 1, shut, to 8, open, where the group is left empty.
 * Opening and closing just set the target, the callback and the frame listener; each step then
 * redraws the group until the target is reached. A new swing replaces the target and callback of
 * the one before, whose callback is then not called.
 */
#include "kitchen/fridge/fridge_door.hpp"

#include <array>

#include "foundation/colors.hpp"
#include "kitchen/sound_family.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix::kitchen {
namespace {

struct DoorFrame {
  double share;        ///< Of the door's width that the panel shows.
  double handleInset;  ///< From the panel's left edge.
  double edgeStrip;    ///< The door's thickness.
  double mountLength;  ///< Of the handle's two mounts. Seen end on, at 0, they are round.
};

// Row 0 is frame 1, the shut door. Further rows narrow the panel and widen the strip that shows
// the door's thickness.
constexpr std::array<DoorFrame, 7> doorFrames{{
    {1, 65, 0, 0},
    {0.875, 75, 14, 0},
    {0.75, 60, 16, 0},
    {0.625, 55, 20, 0},
    {0.5, 50, 26, 45},
    {0.335, 45, 32, 50},
    {0.17, 40, 35, 55},
}};

constexpr int firstFrame = 1;
// One past the last row: the open door has a number but no picture.
constexpr int lastFrame = doorFrames.size() + 1;

constexpr double overlap = 1;
constexpr Size handleSize{32, 900};
constexpr double handleTop = 200;
constexpr double mountRadius = 20;

constexpr Color panelColor = convertColorFrom255(196, 232, 237);
constexpr Color light{240 / 255.0, 248 / 255.0, 1, 0.4};
constexpr double shadeGrey = 158 / 255.0;

Rectangle& addBox(Group& group, const Rect& box, Color color) {
  auto& rectangle = group.add<Rectangle>(box.centre(), box.size());
  rectangle.fill = color;
  return rectangle;
}

void addBar(Group& group, const Rect& box) {
  addBox(group, box, white).cornerRadius = handleSize.width / 2;
}

void addHandleShadow(Group& group, const Rect& handle, double slope) {
  const double left = handle.centre().x;
  auto& shadow = group.add<Polygon>(Point{left, handle.top},
                                    std::vector<Point>{{left, handle.top},
                                                       {overlap, handle.top + slope},
                                                       {overlap, handle.bottom + slope},
                                                       {left, handle.bottom}});
  // Anchors the outline by its top left corner, which is the given point only while the slope is
  // not negative.
  shadow.setAnchor(0, 0);
  shadow.fill = Color::grey(shadeGrey, 0.12);
}

void addMount(Group& group, Point at, double length) {
  constexpr double radius = handleSize.width / 2;
  if (length == 0) {
    group.add<Circle>(at, mountRadius);
  } else {
    // The bar begins at the handle's left side and runs right, so its round end matches the
    // handle's width.
    addBar(group, {at.x - radius, at.y - radius, at.x - radius + length, at.y + radius});
  }
}

void drawDoor(Group& group, Size size, const DoorFrame& frame) {
  // The size already includes the overlap twice, so a shut door reaches one unit beyond the
  // covered area on every side.
  const Rect panel{overlap - size.width * frame.share, -overlap, overlap, size.height - overlap};
  const auto addBand = [&](double left, double width, Color color) {
    addBox(group, {left, panel.top, left + width, panel.bottom}, color);
  };
  // Both bands stop short of the inset, which leaves 10 units between the light one and the
  // handle.
  const double bandWidth = frame.handleInset - 10;
  addBand(panel.left, panel.width(), panelColor);
  addBand(panel.left, bandWidth, light);
  addBand(panel.right - bandWidth, bandWidth, Color::grey(shadeGrey, 0.14));

  const double handleLeft = panel.left + frame.handleInset;
  const Rect handle{handleLeft, handleTop, handleLeft + handleSize.width,
                    handleTop + handleSize.height};
  // The shadow falls more steeply as the door opens: by 300 when shut and by 410 at half width.
  addHandleShadow(group, handle, std::lerp(520, 300, frame.share));
  addBar(group, handle);
  if (frame.edgeStrip == 0) return;

  addBand(panel.left - frame.edgeStrip, frame.edgeStrip, white);
  for (const double y : {handle.top + handleSize.width / 2, handle.bottom - handleSize.width / 2}) {
    addMount(group, {handle.centre().x, y}, frame.mountLength);
  }
}

}  // namespace

FridgeDoor::FridgeDoor(const Services& services, Group& parent, Size covered)
    : size_{covered.width + 2 * overlap, covered.height + 2 * overlap},
      group_(parent.addGroup("fridgeDoor")),
      sounds_(services, kitchenSoundsDir + "fridge/",
              {{"fridge_door_open", "door_open.mp3"}, {"fridge_door_close", "door_close.mp3"}}),
      currFrame_(firstFrame),
      targetFrame_(firstFrame) {
  showFrontDoor();
}

bool FridgeDoor::isOpen() const {
  // Both must match: a door told to close no longer counts as open, even before its first step.
  return currFrame_ == lastFrame && targetFrame_ == lastFrame;
}

void FridgeDoor::open(Callback<> onOpen) {
  swingTo(lastFrame, std::move(onOpen));
}

void FridgeDoor::close(Callback<> onClosed) {
  swingTo(firstFrame, std::move(onClosed));
}

void FridgeDoor::stop() {
  // The picture stays as it is, and the pending callback does not run.
  group_->enterFrame.clear();
}

void FridgeDoor::swingTo(int frame, Callback<> onArrived) {
  targetFrame_ = frame;
  onArrived_ = std::move(onArrived);
  // Set even if the door is there already. The next step then moves nothing, plays nothing and
  // calls back.
  group_->enterFrame.set(life_, [this] { step(); });
}

void FridgeDoor::step() {
  if (currFrame_ != targetFrame_) {
    // Tested before the frame changes, so a sound marks leaving an end position; a swing reversed
    // halfway is silent.
    if (currFrame_ == firstFrame) sounds_.playSound("fridge_door_open");
    if (currFrame_ == lastFrame) sounds_.playSound("fridge_door_close");
    currFrame_ += currFrame_ < targetFrame_ ? 1 : -1;
    showFrontDoor();
  }
  if (currFrame_ == targetFrame_) {
    // The listener goes first, or a swing begun by the callback would lose its own.
    stop();
    onArrived_();
  }
}

void FridgeDoor::showFrontDoor() {
  group_->removeChildren();
  // The open frame has no row, and at() would throw for it.
  if (currFrame_ < lastFrame) drawDoor(*group_, size_, doorFrames.at(currFrame_ - 1));
}

}  // namespace jumblix::kitchen
