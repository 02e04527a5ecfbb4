#pragma once

#include "shell/help_hand.hpp"
#include "shell/nav_scene.hpp"
#include "shell/room.hpp"

namespace jumblix {

/// Hosts the room that the child chose, and hides it behind a cover while it comes and goes.
class GameScene : public NavScene {
public:
  GameScene(const Shell& shell, Group& view, CharacterLifeCycle& character, RoomFactory makeRoom);

  const Room& room() const { return *room_; }

private:
  void create() override;
  void onWillEnter() override;
  void onEnter() override;
  bool backFunction(BackSource source) override;
  void onExit() override;
  void destroy() override;

  CharacterLifeCycle& character_;
  RoomFactory makeRoom_;
  std::optional<HelpHand> helpHand_;
  std::unique_ptr<Room> room_;
  Handle<Node> hider_;
  bool backAllowed_ = false;
  bool roomLeft_ = false;
};

}  // namespace jumblix
