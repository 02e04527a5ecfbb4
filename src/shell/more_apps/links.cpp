/*
 * Opens store pages, web pages and videos from the list, each behind the checks it needs. The
 * checks are nested callbacks: the gate runs its action once passed, and the probe's answer then
 * runs the last step or shows an alert. These callbacks are tied to life_, so stop() cuts off
 * whatever is still waiting.
 */
#include "shell/more_apps/links.hpp"

#include "foundation/network_probe.hpp"
#include "foundation/settings.hpp"
#include "platform/device/alert.hpp"
#include "platform/device/device.hpp"
#include "platform/video/full_screen_player.hpp"
#include "shell/language.hpp"
#include "shell/menus/parent_lock.hpp"
#include "shell/more_apps/video_window.hpp"
#include "shell/navigation.hpp"

namespace jumblix::more_apps {
namespace {

// The ending may stand anywhere in the address, so "clip.mp4?x=1" counts as a video too.
bool isVideoFile(std::string_view address) {
  return address.find(".mp4") != std::string_view::npos ||
         address.find(".m4v") != std::string_view::npos;
}

}  // namespace

Links::Links(const Shell& shell, Group& screenGroup)
    : shell_(shell), services_(shell.services), screenGroup_(screenGroup) {}

void Links::openStoreLink(const std::string& address) {
  if (!isWebAddress(address)) return;
  behindGate([this, address] {
    whenConnected([this, address] { services_.device.openAddress(address); });
  });
}

void Links::openVideoLink(const std::string& address) {
  if (isVideoFile(address)) return whenConnected([this, address] { playVideo(address); });
  behindGate([this, address] { services_.device.openAddress(address); });
}

// One layer goes per call, the gate first. True tells the scene that the back request is used up.
bool Links::closeTopmost() {
  if (shell_.parentLock.isOpen()) {
    shell_.parentLock.onExitTouched();
  } else if (window_ && window_->isOpen()) {
    window_->close();
  } else {
    return false;
  }
  return true;
}

void Links::stop() {
  // The life ends first, so that no late answer from the gate or the probe opens anything while
  // the videos are taken down.
  life_.end();
  services_.probe.stopTestIsReachable();
  fullScreenPlayer_.remove();
  if (window_) window_->destroyVideo();
}

void Links::behindGate(const std::function<void()>& action) {
  // With the gate switched off, the action runs at once, before this returns.
  if (!services_.settings.parentsGate) return action();
  shell_.parentLock.show(*screenGroup_, {life_, [action](bool passed) {
                                           if (passed) action();
                                         }});
}

void Links::whenConnected(const std::function<void()>& action) {
  services_.probe.checkConnection(
      {life_, [this, action](bool reachable) { reachable ? action() : showNoConnectionAlert(); }});
}

void Links::playVideo(const std::string& address) {
  if (services_.settings.getStoreAndPlatform().platform == "ios") {
    fullScreenPlayer_ = playFullScreen(services_, address);
    return;
  }
  // An earlier window goes first, so that two never play at once.
  window_.remove();
  window_ = screenGroup_->add<VideoWindow>(services_, address);
}

void Links::showNoConnectionAlert() {
  Language& language = shell_.language;
  showAlert(services_,
            {.title = language.getLanguageGroup() == "en" ? "Warning" : "",
             .message = language.getString("no internet b", TextGroup::moreApps).text,
             .buttons = {"Ok"},
             .onDismiss = {life_, [this](int) { shell_.navigation.hideNavigationBar(); }}});
}

}  // namespace jumblix::more_apps
