/*
 * Builds the row of cabinets and runs the list of clothes in the one that opens. Slots are stacked
 * downwards, and each leaves its position as a bookmark where scrolling can stop. Opening is a
 * chain: the door's clip ends, the list glides to its resting place, and then the scroller is
 * attached and given the bookmarks. Slots therefore have to be added before that chain ends, and
 * emptying the list takes the scroller away again.
 */
#include "dressing/locker.hpp"

#include <span>

#include "dressing/hanger.hpp"
#include "dressing/room_context.hpp"
#include "foundation/scrolling/scrollable.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix::dressing {
namespace {

constexpr Point lockerFoot{halfW - 550, halfH + 740};
constexpr double lockerWidth = 500;
constexpr double lockerHeight = 1500;

/// It reaches beyond the cabinet on the right, where a garment is pulled out.
constexpr Size windowSize{600, 1362};
// The window's origin is its middle, so its upper edge lies at -681. The list rests at -581, 100
// below that edge.
constexpr double listRestY = -windowSize.height / 2 + 100;
// Three tops, or 1050 units: the preview starts with the list at -1631.
constexpr double previewDistance = 3 * topsDist;
constexpr Millis doorTime = 250ms;

struct Sticker {
  std::string_view frame;
  Point at;
};

constexpr std::array<Sticker, 3> neighbourStickers{
    {{"love_sticker", {-100, -350}}, {"peace_sticker", {125, 50}}, {"earth_sticker", {175, 250}}}};

Group& addCabinet(RoomContext& room, std::string name, double x) {
  Group& locker = room.group->addGroup(std::move(name));
  locker.anchorChildren = true;
  locker.anchorY = 1;
  // With anchorY at 1, it is the lower edge that stands on the common foot line.
  locker.setPosition({x, lockerFoot.y});
  locker.add<Rectangle>(Point{}, Size{20, lockerHeight}).visible = false;
  room.sheet.createSingleObj(locker, "locker");
  return locker;
}

Sprite& addDoor(const SheetInfo& sheet, Group& locker) {
  const auto swing = [&sheet](std::string name, std::initializer_list<int> pictures) {
    std::vector<std::string> frames;
    for (const int picture : pictures) frames.push_back("locker_door" + std::to_string(picture));
    return Sequence{
        .name = std::move(name), .frames = sheet.frames(frames), .time = doorTime, .loopCount = 1};
  };
  // Picture 4 is the shut door and 1 the open one. Opening begins with 4, so a door that is never
  // played looks shut.
  Sprite& door =
      sheet.createSprite(locker, {swing("open", {4, 3, 2, 1}), swing("close", {1, 2, 3, 4, 4})});
  door.setPosition({-20, -4});
  return door;
}

void addDecorativeLocker(RoomContext& room, double x, std::span<const Sticker> stickers) {
  Group& locker = addCabinet(room, "decorativeLocker", x);
  addDoor(room.sheet, locker);
  for (const auto& [frame, at] : stickers) {
    room.sheet.createSingleObj(locker, frame).setPosition(at);
  }
}

void addShadow(RoomContext& room) {
  Node& shadow = room.sheet.createSingleObj(*room.group, "shadow_locker");
  shadow.setPosition(lockerFoot - Point{585, 45});
  shadow.scaleBy(1.98, 1.7);
}

}  // namespace

Locker::Locker(RoomContext& room)
    : room_(room), group_(addCabinet(room, "interactiveLocker", lockerFoot.x)) {
  Group& window = group_->add<Container>(windowSize);
  window.setPosition({110, -5});
  list_ = window.addGroup("clothesList");
  list_->setPosition({-75, listRestY});
  // Added after the window, so that the shut door covers the clothes.
  door_ = addDoor(room.sheet, *group_);

  addShadow(room);
  // Centres are half a locker away from the edge: with the left edge at 400, the neighbours stand
  // at 150 and -350.
  const double neighbourX = group_->contentBounds().left - lockerWidth / 2;
  addDecorativeLocker(room, neighbourX, neighbourStickers);
  addDecorativeLocker(room, neighbourX - lockerWidth, {});
}

Group& Locker::addSlot(double height) {
  Group& slot = list_->addGroup("slot");
  // Two tops and then pants lie at 0, 350 and 700, and the slot after them at 1120.
  slot.y = nextSlotY_;
  slot.toBack();  // A long garment hangs over the rail below it.
  bookmarks_.push_back(slot.y);
  nextSlotY_ += height;
  return slot;
}

void Locker::empty() {
  list_->detach<Scrollable>();
  // This also stops a preview glide, whose end would make the emptied list scroll.
  cancelAllTrans(*list_);
  list_->removeChildren();
  bookmarks_.clear();
  nextSlotY_ = 0;
}

void Locker::openWithPreview() {
  // Moved while the door is still shut, so the jump is not seen.
  list_->y = listRestY - previewDistance;
  playDoor("open", SpriteEvent::Phase::ended, [this] {
    room_.sounds.play("door_open_1");
    runScrollPreview();
  });
}

void Locker::closeDoor() {
  // The closing sound comes with the first movement, while the opening one waits for the end of
  // its clip.
  playDoor("close", SpriteEvent::Phase::began, [this] { room_.sounds.playDoorClose(); });
}

void Locker::playDoor(std::string_view sequence, SpriteEvent::Phase phase,
                      std::function<void()> action) {
  // The listener is in place before play(), so that an action for the began phase is not missed.
  door_->spriteListener.set(life_, [phase, action = std::move(action)](const SpriteEvent& event) {
    if (event.phase == phase) action();
  });
  door_->setSequence(sequence);
  door_->play();
}

void Locker::runScrollPreview() {
  // The scroller comes only after the glide, so the two never move the list at the same time.
  moveXY(*list_, {.y = listRestY, .dur = 1000ms, .ease = Ease::outQuad, .func = {life_, [this] {
                                                                                   startScrolling();
                                                                                 }}});
}

void Locker::startScrolling() {
  const auto rustle = [this](std::optional<Point> finger) {
    if (finger) room_.sounds.scrollTo(finger->y);
  };
  Scrollable& scroller = makeScrollable(
      *list_, {.axis = Axis::y,
               .max = listRestY,
               .viewableArea = windowSize.height,
               .addToMin = -150,
               .onPageTouchBeganCustom = {life_, [this](Point) { room_.sounds.beginScroll(); }},
               .onPageTouchMovedCustom = {life_, rustle},
               .onPageTouchEndCustom = {life_, rustle}});
  scroller.bookmarks = bookmarks_;
  scroller.stopAtBookmarks = true;
}

void Locker::takeFocus(const TouchEvent& event) {
  // There is no scroller until the preview has ended; a touch handed over before that is only
  // logged.
  if (auto* scroller = list_->attached<Scrollable>()) return scroller->takeFocus(event);
  mOut(room_.services, "WARNING: takeFocus is nil");
}

}  // namespace jumblix::dressing
