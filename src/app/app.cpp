/*
 * Hides the status bar, builds the modules and then starts the navigation; state() gathers its
 * picture of the game from those modules at each call.
 */
#include "app/app.hpp"

#include "app/modules.hpp"
#include "platform/device/device.hpp"
#include "shell/game_scene.hpp"
#include "shell/more_apps/icon_fetch.hpp"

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

std::vector<std::string> saveNames() {
  std::vector<std::string> names{std::string(GameData::fileName), std::string(FoodData::fileName),
                                 std::string(SportsData::fileName),
                                 std::string(more_apps::IconFetch::localCopy)};
  for (const CharID id : allCharIDs) names.push_back(CharacterData::fileName(id));
  return names;
}

App::App(const Platform& platform) {
  platform.device.hideStatusBar();
  modules_ = std::make_unique<Modules>(platform);
  modules_->navigation.start();
}

// Modules is only declared in the header, so the destructor has to stand here, where unique_ptr
// can see the whole type.
App::~App() = default;

AppState App::state() const {
  AppState state{.character = modules_->gameData.getCurCharID()};
  // In any scene but a GameScene, or in none, the cast gives null and only the character is
  // reported.
  if (const auto* game = dynamic_cast<const GameScene*>(modules_->services.scenes.current())) {
    state.room = nameOf(modules_->gameData.getGameSceneName());
    state.sport = game->room().currentSport();
    if (const CharView* view = modules_->character.activeView()) describeView(*view, state);
  }
  return state;
}

}  // namespace jumblix
