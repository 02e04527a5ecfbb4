/*
 * Holds what one visit of the home screen must remember: whether a choice was made, how far the
 * hidden sequence has come, and the timer that will load the icon.
 */
#pragma once

#include "foundation/sounds/sound_table.hpp"
#include "shell/menus/hidden_sequence.hpp"
#include "shell/nav_scene.hpp"

namespace jumblix {

class MoreAppsIcon;

struct HomeParams {
  // Kept as a reference, so the icon's owner must outlive the scene.
  MoreAppsIcon& moreApps;
  bool isAllSportsUnlocked = false;
  // Called when the hidden sequence completes, which can happen only if isAllSportsUnlocked was
  // false at creation.
  Callback<> forceUnlockAllSports;
};

/// The hub of the menus: the play button, the settings, and the gate to the parents page.
class HomeScene : public NavScene {
public:
  HomeScene(const Shell& shell, Group& view, HomeParams params);

private:
  void create() override;
  void onEnter() override;
  void onExit() override;
  bool backFunction(BackSource source) override;

  // Nothing sets chosen_ back to false, so a scene object leads to one destination at most.
  bool acceptsTouches() const { return entered() && !chosen_; }
  Callback<bool()> whileAccepting();
  void onTap(Node& button, void (HomeScene::*action)());

  void addParentsButton(Group& main);
  void addPlayButton(Group& main);
  void addSettingsButton(Group& main);
  void addHiddenAreas();

  void pulsePlayButton();
  void play();
  void openSettings();
  void askForParent();
  void onGateClosed(bool passed);
  void putMoreAppsAway();

  HomeParams params_;
  Handle<Node> playButton_;
  bool chosen_ = false;
  HiddenSequence sequence_;
  Task moreAppsTimer_;
  SoundTable sounds_;
};

}  // namespace jumblix
