#include "shell/more_apps/home_icon.hpp"

#include "foundation/log.hpp"
#include "foundation/maths/lists.hpp"
#include "foundation/settings.hpp"
#include "foundation/touch/feedback.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/device/device.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "shell/menus/parent_lock.hpp"
#include "shell/navigation.hpp"

namespace jumblix::more_apps {
namespace {

constexpr Point imageFoot{145, -15};
constexpr Size plateSize{350, 378};
constexpr double plateX = -50;
constexpr double captionWidth = (plateSize.width + plateX) * 0.88;
constexpr double dimmed = 0.4;
constexpr Millis fadeTime = 130ms;

/// Keeps the icon clear of a rounded corner.
Point safeAreaOffset(const Services& services) {
  constexpr double slight = 4;
  const double inset = (services.screen.screenW - services.device.safeArea().width()) / 2;
  return inset > slight ? Point{15, -20} : Point{};
}

double hideY(const Services& services) {
  return services.screen.botEdge + plateSize.height + 20;
}

void slideTo(Node& icon, double y) {
  moveXY(icon, {.y = y, .dur = 250ms, .ease = Ease::outQuad});
}

void addCaptionAndPlate(Group& icon, const Caption& words) {
  auto& caption =
      icon.add<Text>(TextParams{.text = words.text,
                                .position = imageFoot - Point{0, homeIconSize.height + 10},
                                .fontSize = 40 + words.sizeOff,
                                .width = captionWidth,
                                .align = TextAlign::center,
                                .color = black});
  caption.anchorY = 1;
  caption.toBack();

  auto& plate = icon.add<Image>(interfaceDir + "corner_back.png", plateSize);
  plate.setAnchor(0, 1);
  const double top = caption.y - caption.height() - 30;
  plate.setPosition({plateX, std::max(top + plateSize.height, 0.0)});
  plate.toBack();
}

}  // namespace

HomeIcon::HomeIcon(const Services& services, const Shell& shell, AppsData& data, AppImages& images)
    : services_(services), shell_(shell), fetch_(services, data, images) {}

void HomeIcon::loadMoreAppsIcon(MoreAppsIconHost host, const IconFetch::Listener& onRecord) {
  const Settings& settings = services_.settings;
  host_ = std::move(host);
  if (!settings.externalLinksAllowed || settings.showMoreApps == ShowMoreApps::off) return;
  fetch_.load({life_, [this, onRecord](const IconRecord& record) {
                 createMoreAppsIcon(record, onRecord);
               }});
}

void HomeIcon::createMoreAppsIcon(const IconRecord& record, const IconFetch::Listener& onRecord) {
  if (services_.settings.showMoreApps != ShowMoreApps::noIcon) {
    const bool allowed = sceneAllowsIcon();
    if (allowed && build(record)) {
      show();
    } else if (allowed && !record.image.isLocal()) {
      // A download that proves no picture for its place does as one that failed.
      return fetch_.useBuiltInData({life_, [this, onRecord](const IconRecord& builtIn) {
                                      createMoreAppsIcon(builtIn, onRecord);
                                    }});
    } else {
      hideMoreAppsIcon();
    }
  }
  shell_.language.unloadStringsOfGroup(TextGroup::moreApps);
  onRecord(record);
}

bool HomeIcon::build(const IconRecord& record) {
  Owned<Group> icon = services_.stage.root().addGroup("moreAppsIcon");
  Image* image = addAppImage(*icon, record.image, homeIconSize);
  if (record.image.isLocal()) {
    mOut(services_, image ? "Icon fetched locally" : "Home icon not found in the local folder");
  }
  if (!image) return false;

  image->anchorY = 1;
  image->setPosition(imageFoot);
  addCaptionAndPlate(*icon, record.feature.caption);
  icon->setPosition({services_.screen.leftEdge + safeAreaOffset(services_).x, hideY(services_)});
  icon->alpha = 0;
  icon->tap.set(life_, [this](const TapEvent&) { return onTap(); });
  addTouchFeedback(*icon, {.sc = 1.08,
                           .beganCondition = {life_, [this] { return takesTouches(); }},
                           .disableTouchesBelow = true});
  icon_ = std::move(icon);
  directLink_ = record.feature.directLink;
  return true;
}

void HomeIcon::show() {
  alphaMoreAppsIcon(shell_.parentLock.isOpen() ? dimmed : 1);
  slideTo(*icon_, services_.screen.botEdge + safeAreaOffset(services_).y);
}

void HomeIcon::hideMoreAppsIcon() {
  if (!icon_) return;
  icon_->releaseFocus();
  slideTo(*icon_, hideY(services_));
}

void HomeIcon::alphaMoreAppsIcon(double alpha) {
  if (icon_) gradualAlpha(*icon_, {.alpha = alpha, .dur = fadeTime});
}

bool HomeIcon::sceneAllowsIcon() const {
  const std::vector<std::string>& scenes = services_.settings.moreAppsIconScenes;
  return (scenes.empty() || existsInTable(scenes, services_.scenes.currentName())) &&
         host_.getAllowMoreAppsIcon();
}

bool HomeIcon::takesTouches() const {
  return sceneAllowsIcon() && !transActive(*icon_, Slot::moveY) && !shell_.parentLock.isOpen();
}

bool HomeIcon::onTap() {
  if (!takesTouches()) return false;
  // The list needs no gate here: it has its own before every link.
  if (directLink_.empty() || !services_.settings.parentsGate) {
    onGateClosed(true);
  } else {
    shell_.parentLock.show(*host_.screenGroup,
                           {life_, [this](bool passed) { onGateClosed(passed); }});
    alphaMoreAppsIcon(dimmed);
  }
  return true;
}

void HomeIcon::onGateClosed(bool passed) {
  alphaMoreAppsIcon(1);
  if (!passed) return;
  if (directLink_.empty()) return shell_.navigation.loadMoreAppsScene();
  services_.device.openAddress(directLink_);
}

}  // namespace jumblix::more_apps
