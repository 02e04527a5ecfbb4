/*
 * Moves the game between its scenes and decides what the back icon and the device's back key do.
 * Each change goes through changeScene, which notes the request, blocks touches and then has the
 * scene made, at once or after a delay. The scene reports back through onWillEnterScene and
 * onEnterScene, and the latter lifts the blocker. requested_ is set when a change is asked for,
 * current_ only when the new scene is made, so the two differ while a change is on its way.
 * cleanUpForExit ends it all, once.
 */
#include "shell/navigation.hpp"

#include "foundation/foundation.hpp"
#include "foundation/touch/listeners.hpp"
#include "platform/core/strings.hpp"
#include "platform/device/device.hpp"
#include "platform/display/stage.hpp"
#include "platform/input/touch_router.hpp"
#include "platform/time/timers.hpp"
#include "shell/back_icon.hpp"
#include "shell/game_data.hpp"
#include "shell/home_music.hpp"
#include "shell/nav_scene.hpp"
#include "shell/screen_parts.hpp"

namespace jumblix {
namespace {

using enum SceneTransition::Effect;

/// Lets the icon's bounce be seen before the scene goes.
constexpr Millis backDelay = 250ms;

// A store of "none" gets the keys on whatever platform it runs.
bool hasKeys(const Services& services) {
  const auto [store, platform] = services.settings.getStoreAndPlatform();
  return store == "none" || platform == "android" || platform == "macos" || platform == "win32";
}

}  // namespace

Navigation::Navigation(const Services& services, GameData& gameData, NavigationParams params)
    : services_(services), gameData_(gameData), params_(std::move(params)), reviewClock_(services) {
  // Connected here and not in start(), so that an exit is heeded even before the first scene.
  services_.device.appEvents.connect(life_, [this](AppEvent event) { onAppEvent(event); });
}

Navigation::~Navigation() {
  cleanUpForExit();
}

void Navigation::start() {
  if (willHideNavigationBar()) {
    // Connected before the bar is hidden, since hiding it can itself change the visible size.
    services_.device.resized.connect(life_, [this] { onScreenResize(); });
    hideNavigationBar();
  }
  if (hasKeys(services_)) {
    services_.device.keys.connect(life_, [this](KeyEvent event) { onDeviceKey(event); });
  }
  if (services_.settings.showSplash) {
    changeScene(SceneID::splash, {fade, 1ms});
  } else {
    // Without a splash scene the game goes on as if its video had just ended.
    splashVideoEnded();
  }
}

void Navigation::splashVideoEnded() {
  services_.sounds.initSounds();
  // The icon and the music are made together, before home is asked for. Until then backIcon_ is
  // null, which the other methods take as the splash stage.
  backIcon_ = std::make_unique<BackIcon>(
      services_, Callback<>{life_, [this] { onBackAction(BackSource::icon); }});
  homeMusic_ = std::make_unique<HomeMusic>(services_);
  changeScene(SceneID::home, {fade, 430ms});
}

void Navigation::onGoToParents() {
  changeScene(SceneID::parents, {crossFade, 300ms});
}

void Navigation::onGoToSettings() {
  changeScene(SceneID::settings, {crossFade, 300ms});
}

void Navigation::goToSceneSelect() {
  changeScene(SceneID::sceneSelect, current_ == SceneID::home ? SceneTransition{slideUp, 500ms}
                                                              : SceneTransition{crossFade, 200ms});
}

void Navigation::loadMoreAppsScene() {
  changeScene(SceneID::moreApps, {crossFade, 300ms}, 250ms);
}

void Navigation::backToHome(Millis delay) {
  // Slides down again what goToSceneSelect slid up.
  const bool fromBelow = current_ == SceneID::sceneSelect;
  changeScene(SceneID::home,
              fromBelow ? SceneTransition{slideDown, 500ms} : SceneTransition{crossFade, 300ms},
              delay);
}

void Navigation::onLoading(RoomID nextScene, Millis delay) {
  // Stored before the change, because onWillEnterScene hands the name to the music.
  gameData_.setGameSceneName(nextScene);
  changeScene(SceneID::loading, {crossFade, 250ms}, delay);
}

void Navigation::onLoadGame(Millis delay) {
  // A call that comes after the loading scene has been left does nothing, so the game cannot open
  // over another scene.
  if (current_ == SceneID::loading) changeScene(SceneID::game, {crossFade, 250ms}, delay);
}

void Navigation::changeScene(SceneID scene, SceneTransition transition, Millis delay) {
  // Asking twice for the same scene, as with a double tap, changes nothing. Compared with
  // requested_ and not current_, so it holds during the delay and the transition too.
  if (scene == requested_ || exitApp_) return;
  requested_ = scene;
  // Stays off until onEnterScene finds that the requested scene has arrived.
  enableBackButton(false);

  // The delay belongs to the blocker, so it ends when a later request replaces that.
  touchBlocker_ = addScreenCover(services_, services_.stage.root(), black);
  touchBlocker_->myName = "touchBlocker";
  touchBlocker_->visible = false;
  touchBlocker_->hitTestable = true;
  addDummyTouchTap(*touchBlocker_);
  services_.touches.cancelAll();  // A finger that is down already would get past the blocker.

  if (delay <= 0ms) return goTo(scene, transition);
  services_.timers.after(delay, *touchBlocker_,
                         [this, scene, transition] { goTo(scene, transition); });
}

void Navigation::goTo(SceneID scene, SceneTransition transition) {
  const auto make = [this, scene](Group& view) {
    // Updated before the scene is made, so its constructor already runs under the new current_.
    // Going from the game to the scene selection leaves previous_ at game and current_ at
    // sceneSelect, the pair onEnterScene looks for.
    previous_ = std::exchange(current_, scene);
    return params_.makeScene(scene, view);
  };
  services_.scenes.goTo(std::string(nameOf(scene)), make, transition);
}

void Navigation::onWillEnterScene() {
  // The splash scene comes before there is an icon. homeMusic_ is made right after the icon, so
  // this check covers both.
  if (!backIcon_) return;
  backIcon_->placeFor(*current_);
  homeMusic_->handleNavigationMusic(*current_, gameData_.getGameSceneName());
}

void Navigation::onEnterScene() {
  // A later request may have overtaken this scene on its way in.
  if (current_ == requested_) {
    // If another scene has been requested meanwhile, the blocker is that request's and must stay.
    touchBlocker_.remove();
    enableBackButton(true);
  }
  if (current_ == SceneID::sceneSelect && previous_ == SceneID::game &&
      gameData_.getGameCompleteOnce()) {
    askForReview(ReviewRequest::timeCheck);
  }
  services_.scenes.removeHidden();
}

void Navigation::onBackAction(BackSource source) {
  // The splash has no icon yet, so this must come before the check for one.
  if (current_ == SceneID::splash) return doExitApp();
  if (!backIcon_ || !backIcon_->enabled()) return;

  // The cast is unchecked, so makeScene must give nothing but a NavScene.
  auto& scene = static_cast<NavScene&>(*services_.scenes.current());
  if (backIcon_->kind()) {
    backIcon_->playBackSound();
    // The scene is asked first and may use the request itself, for instance to close a video. Only
    // when it declines does the game go home.
    if (!scene.backFunction(source)) backToHome(backDelay);
  } else if (current_ == SceneID::home && !scene.backFunction(source) &&
             services_.settings.onAndroid()) {
    doExitApp();
  }
}

void Navigation::enableBackButton(bool enabled) {
  if (backIcon_) backIcon_->enable(enabled);
}

void Navigation::setKitchenBackIcon(Kind kind) {
  // The kitchen lingers while the next scene fades in, and that one has the icon by then.
  if (!backIcon_ || current_ != SceneID::game) return;
  backIcon_->show(kind == Kind::backArrow ? BackIcon::Kind::backArrow
                                          : BackIcon::Kind::exitZoomKitchen);
}

bool Navigation::isKitchenBackIconForZoomOut() const {
  return backIcon_ && backIcon_->kind() == BackIcon::Kind::exitZoomKitchen;
}

void Navigation::onDeviceKey(const KeyEvent& event) {
  if (services_.device.isBackKey(event.key) && event.phase == KeyEvent::Phase::up) {
    onBackAction(BackSource::device);
  }
}

void Navigation::onAppEvent(AppEvent event) {
  // The destructor and doExitApp may come to the same cleanup, which runs only the first time.
  if (event == AppEvent::exit) cleanUpForExit();
  if (event == AppEvent::resume) {
    // The bar may be back after a pause, so it is hidden again on each resume.
    hideNavigationBar();
    reviewClock_.onResume();
  }
}

bool Navigation::willHideNavigationBar() const {
  // Only the first three characters are read, so "4.4.2" counts as 4.4 and passes.
  const auto version = parseNumber<double>(services_.device.profile().version.substr(0, 3));
  return services_.settings.onAndroid() && version >= 4.4;
}

void Navigation::hideNavigationBar() {
  if (willHideNavigationBar()) services_.device.enterImmersiveMode();
}

void Navigation::onScreenResize() {
  if (!resizeExtra_) {
    // Measured against the old width, so it must come before setScreenDims.
    resizeExtra_ = services_.device.visibleArea().width() - services_.screen.screenW;
    services_.screen.setScreenDims(services_.device);
  }
  if (backIcon_) backIcon_->setBackIconX();
}

void Navigation::doExitApp() {
  cleanUpForExit();
  services_.device.requestExit();
}

void Navigation::cleanUpForExit() {
  // The flag is set as it is tested, so a nested or later call returns here. changeScene reads it
  // too and starts nothing more.
  if (std::exchange(exitApp_, true)) return;
  // From here on no key, resize or app event gets through to a half-dismantled game.
  life_.end();
  touchBlocker_.remove();
  // In the middle of a change there are two, and either may hold the character.
  services_.scenes.removeAll();
  // The scenes go before the modules, the sounds and the common parts, so that they can still use
  // these as they are destroyed.
  current_.reset();
  params_.destroyModules();
  services_.sounds.destroySounds();
  destroyCommon(services_);
  homeMusic_.reset();
  backIcon_.reset();
}

}  // namespace jumblix
