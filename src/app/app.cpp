#include "app/app.hpp"

#include "app/modules.hpp"
#include "platform/device/device.hpp"
#include "shell/game_scene.hpp"

namespace jumblix {
namespace {

void describeView(const CharView& view, AppState& state) {
  state.position = view.position();
  state.face = nameOf(view.face().getSeq());
  if (const CurAnim* anim = view.curAnim()) {
    state.clip = anim->id;
    state.clipFrame = anim->frame;
  }
}

}  // namespace

App::App(const Platform& platform) {
  platform.device.hideStatusBar();
  modules_ = std::make_unique<Modules>(platform);
  modules_->navigation.start();
}

App::~App() = default;

AppState App::state() const {
  AppState state{.character = modules_->gameData.getCurCharID()};
  if (const auto* game = dynamic_cast<const GameScene*>(modules_->services.scenes.current())) {
    state.room = nameOf(modules_->gameData.getGameSceneName());
    state.sport = game->room().currentSport();
    if (const CharView* view = modules_->character.activeView()) describeView(*view, state);
  }
  return state;
}

}  // namespace jumblix
