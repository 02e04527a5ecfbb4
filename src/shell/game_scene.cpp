/*
 * Runs one room inside a navigation scene, from building it to tearing it down. create sets up
 * physics and the character before the room is made, then lays a cover over the view. onWillEnter
 * parks the room far to the right, and onEnter brings it back under the cover and fades the cover
 * out. Going back does the reverse, and destroy falls back on onExit if that has not run yet.
 */
#include "shell/game_scene.hpp"

#include "foundation/colors.hpp"
#include "foundation/settings.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/physics/physics.hpp"
#include "shell/game_data.hpp"
#include "shell/navigation.hpp"
#include "shell/screen_parts.hpp"

namespace jumblix {
namespace {

constexpr Point gravity{0, 9.8};
constexpr double unitsPerMetre = 380;

/// Where the room waits during a cross-fade, in which it would shine through its cover.
constexpr double offScreenX = 20000;

}  // namespace

GameScene::GameScene(const Shell& shell, Group& view, CharacterLifeCycle& character,
                     RoomFactory makeRoom)
    : NavScene(shell, view), character_(character), makeRoom_(std::move(makeRoom)) {}

void GameScene::create() {
  view().myName = "screenGroup";
  services_.physics.start();
  services_.physics.setGravity(gravity);
  services_.physics.setScale(unitsPerMetre);
  character_.init();

  const RoomCreateParams params{.screenGroup = view(),
                                .helpHand = helpHand_.emplace(view(), Settings::getHelpEnabled()),
                                .backIcon = navigation_,
                                .askForReview = {life_, [this](ReviewRequest request) {
                                                   navigation_.askForReview(request);
                                                 }}};
  room_ = makeRoom_(shell_.gameData.getGameSceneName(), params);
  room_->mainGroup().myName = "mainGroup";

  hider_ = addScreenCover(services_, view(), beigeColor, 10);
  hider_->myName = "hider";
}

void GameScene::onWillEnter() {
  room_->mainGroup().x = offScreenX;
}

void GameScene::onEnter() {
  backAllowed_ = true;
  room_->mainGroup().x = 0;
  hider_->toFront();
  gradualAlpha(*hider_, {.alpha = 0, .dur = 250ms});
}

bool GameScene::backFunction(BackSource /*source*/) {
  // The room may use up the back press itself. The exchange then lets one press through, so a
  // second during the 200 ms fade does not start leaving again.
  if (room_->backFunction() || !std::exchange(backAllowed_, false)) return true;

  const auto leave = [this] {
    // Out of the way before navigation starts, while the cover is opaque.
    room_->mainGroup().x = offScreenX;
    navigation_.goToSceneSelect();
  };
  gradualAlpha(*hider_, {.alpha = 1, .dur = 200ms, .func = {life_, leave}});
  return true;
}

void GameScene::onExit() {
  // destroy calls this again after a normal exit, and the room must hear of it once.
  if (std::exchange(roomLeft_, true)) return;
  backAllowed_ = false;
  room_->onExitScene();
  character_.pause();
}

void GameScene::destroy() {
  // When the game ends the scene has not been left, and the room may have something to save.
  onExit();
  room_->destroy();
  if (!navigation_.exitApp()) character_.insertChars();
  // The room was lent the help hand, so it goes first.
  room_.reset();
  helpHand_.reset();
  view().removeChildren();
  services_.physics.pause();
}

}  // namespace jumblix
