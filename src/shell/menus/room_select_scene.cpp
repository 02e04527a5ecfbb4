/*
 * Lays out three large room buttons in a row and hands the picked room to navigation. create()
 * draws them and makeButton() names, places and wires each one, so that a tap reaches choose().
 * There chosen_ is set and stays set, which makes acceptsTouches() refuse later taps and turns the
 * answer of backFunction() to true.
 */
#include "shell/menus/room_select_scene.hpp"

#include "foundation/folders.hpp"
#include "foundation/sprites/sheet_info.hpp"
#include "foundation/touch/feedback.hpp"
#include "platform/display/image.hpp"
#include "platform/display/sprite.hpp"
#include "platform/time/timers.hpp"
#include "shell/menus/sliding_menu.hpp"
#include "shell/navigation.hpp"

namespace jumblix {
namespace {

constexpr double buttonPitch = 600;
constexpr Millis bounceTime = 800ms;

}  // namespace

RoomSelectScene::RoomSelectScene(const Shell& shell, Group& view, Portrait portrait)
    : NavScene(shell, view),
      portrait_(portrait),
      sounds_(services_, soundsCommonDir, {{"scene_button", "scene_button.mp3"}}) {}

void RoomSelectScene::create() {
  view().myName = "screenGroup";
  Group& main = view().addGroup();
  const SheetInfo sheet(services_, navImgDir + "navSceneSelect/selection.png");

  Sprite& shadows = sheet.createSingleObj(main, "shadows");
  shadows.setScale(10.0 / 7);
  shadows.setPosition({halfW, halfH + 234});

  Group& dressing = main.addGroup();
  const Sprite& frame = sheet.createSingleObj(dressing, "dressing_button");
  Image& character = addCharPortrait(dressing, portrait_);
  character.anchorY = 1;
  // The portrait stands with its bottom edge on the lower edge of the frame, whatever its own
  // height.
  character.y = frame.height() / 2;
  makeButton(dressing, halfW - buttonPitch, RoomID::dressing);
  makeButton(sheet.createSingleObj(main, "gym_button"), halfW, RoomID::sports);
  makeButton(sheet.createSingleObj(main, "kitchen_button"), halfW + buttonPitch, RoomID::kitchen);

  if (navigation_.prevScene() == SceneID::home) settleFrom(main, 400);
}

void RoomSelectScene::makeButton(Node& button, double x, RoomID room) {
  button.myName = nameOf(room);
  button.setPosition({x, halfH});
  addTouchFeedback(button, {.sc = 1.06,
                            .durEnd = bounceTime,
                            .beganCondition = {life_, [this] { return acceptsTouches(); }},
                            .disableTouchesBelow = true});
  button.tap.set(life_, [this, room](const TapEvent&) {
    if (acceptsTouches()) choose(room);
    return true;
  });
}

void RoomSelectScene::choose(RoomID room) {
  // Set before the wait below, so that a second tap in those 850 ms cannot choose another room.
  chosen_ = true;
  sounds_.playSound("scene_button");
  // The wait is 50 ms longer than the button's release animation, which would otherwise be cut off
  // by the change of scene.
  services_.timers.after(bounceTime + 50ms, life_, [this, room] { navigation_.onLoading(room); });
}

}  // namespace jumblix
