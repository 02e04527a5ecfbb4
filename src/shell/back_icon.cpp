/*
 * Keeps one group on the stage with a picture for each Kind, and shows the one that the current
 * scene calls for. placeFor sets the position and hands over to show, or empties kind_ and hides
 * the group. Touches give press and release feedback, while taps go on to the callback; both look
 * at enabled_, which starts false. The kinds from homeCorner on count as corner kinds, which
 * changes their touch target and feedback.
 */
#include "shell/back_icon.hpp"

#include "foundation/folders.hpp"
#include "foundation/services.hpp"
#include "foundation/touch/buttons.hpp"
#include "foundation/touch/feedback.hpp"
#include "platform/device/device.hpp"
#include "platform/display/image.hpp"
#include "platform/display/stage.hpp"
#include "shell/screen_parts.hpp"

namespace jumblix {
namespace {

constexpr double fromLeftEdge = 120;
constexpr double fromTopEdge = 110;
constexpr double markScale = 0.83;
constexpr int smallDevicePixels = 1525;

Image& addPicture(Group& parent, const std::string& file, double size, double scale = 1) {
  auto& picture = parent.add<Image>(navImgDir + file, Size{size, size});
  picture.setScale(scale);
  return picture;
}

}  // namespace

BackIcon::BackIcon(const Services& services, Callback<> onTap)
    : services_(services),
      group_(services.stage.root().addGroup("backIcon")),
      sounds_(services, soundsCommonDir,
              {{"home_back", "back.mp3"}, {"back_close", "scene_button.mp3"}}) {
  buildPictures();
  placeFor(SceneID::home);
  group_->touch.set(life_, [this](const TouchEvent& event) { return onTouch(event); });
  group_->tap.set(life_, [this, onTap = std::move(onTap)](const TapEvent&) {
    // A tap while disabled returns false without reaching the callback.
    if (!enabled_) return false;
    onTap();
    return true;
  });
}

// The order of the calls is the order of Kind, since show finds a picture by its number. A picture
// added or moved here needs the same change in the enum, and dummyTouch_ has to stay last.
void BackIcon::buildPictures() {
  addPicture(*group_, "icon-home.png", 175);
  addPicture(*group_, "icon-home-shadow.png", 175);
  addPicture(*group_, "icon-home-no-circle.png", 100, markScale);
  addCorner("icon-home-no-circle.png", 100);
  addCorner("icon-back-no-circle.png", 96);
  addCorner("icon_close_no_circle.png", 83);
  dummyTouch_ = createButton(*group_, {.shape = Radius{100}, .alpha = 0});

  // Has to follow the last addition, as it enlarges and shifts whatever children exist by now,
  // dummyTouch_ included.
  if (!onSmallDevice()) return;
  for (const Handle<Node>& child : group_->children()) {
    child->scaleBy(1.25, 1.25);
    child->setPosition(child->position() + Point{18, 22});
  }
}

void BackIcon::addCorner(const std::string& mark, double markSize) {
  const bool inset = hasLeftInset(services_);
  Group& corner = group_->addGroup();
  addPicture(corner, "icon_white_corner_empty.png", 240)
      .setPosition(inset ? Point{-4, 4} : Point{-44, -36});
  addPicture(corner, mark, markSize, markScale).setPosition(inset ? Point{-8, 4} : Point{-46, -34});
}

void BackIcon::placeFor(SceneID scene) {
  const double topEdge = services_.screen.topEdge;
  // Sets x afresh, so that the 40 added for moreApps does not pile up or carry over to the next
  // scene. With the visible area starting at -20, x is 100, or 140 in moreApps with a left inset.
  setBackIconX();
  group_->y = topEdge + fromTopEdge;

  switch (scene) {
    case SceneID::settings:
    case SceneID::sceneSelect: return show(Kind::homeCorner);
    case SceneID::game: return show(Kind::backArrow);
    case SceneID::parents: group_->y = topEdge + 96; return show(Kind::homeNoCircle);
    case SceneID::moreApps:
      group_->y = topEdge + (onSmallDevice() ? 34 : 57);
      if (hasLeftInset(services_)) group_->x += 40;
      return show(Kind::homeNoCircle);
    case SceneID::splash:
    case SceneID::home:
    case SceneID::loading: kind_.reset(); group_->visible = false;
  }
}

void BackIcon::show(Kind kind) {
  kind_ = kind;
  group_->visible = true;
  for (const Handle<Node>& child : group_->children()) child->visible = false;
  // Children count from 1 and kinds from 0: homeCorner is 3 and gives child 4, the first one from
  // addCorner.
  group_->child(static_cast<int>(kind) + 1).visible = true;
  // A corner is a large enough target by itself.
  dummyTouch_->hitTestable = !inCorner();
}

void BackIcon::setBackIconX() {
  group_->x = services_.device.visibleArea().left + fromLeftEdge;
}

void BackIcon::playBackSound() {
  // An empty kind_ equals no kind and so gives home_back.
  sounds_.playSound(kind_ == Kind::exitZoomKitchen ? "back_close" : "home_back");
}

bool BackIcon::onSmallDevice() const {
  return services_.screen.pixelWidth < smallDevicePixels;
}

bool BackIcon::onTouch(const TouchEvent& event) {
  const FeedbackParams feedback = inCorner() ? FeedbackParams{.dur = 800ms} : FeedbackParams{};
  if (enabled_ && event.phase == TouchPhase::began) touchFeedbackPress(*group_, event, feedback);
  // Also when it was disabled under the finger, or it would stay swollen.
  if (event.released()) touchFeedbackRelease(*group_, event, feedback);
  return true;
}

}  // namespace jumblix
