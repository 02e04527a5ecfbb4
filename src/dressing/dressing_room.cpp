/*
 * Builds the dressing room and leads characters through it: the old one flies off, the stored ID
 * changes, and the next one is loaded, slides in and is declared in place. Each stage starts the
 * next by a callback or a short timer. The room's arrival state tells the parts whether the
 * character can be dealt with, and one task slot holds the next delayed step.
 */
#include "dressing/dressing_room.hpp"

#include "characters/character_data.hpp"
#include "characters/dressing_data.hpp"
#include "dressing/character_menu.hpp"
#include "dressing/character_switch.hpp"
#include "dressing/locker.hpp"
#include "dressing/room_character.hpp"
#include "dressing/room_context.hpp"
#include "dressing/star_paper.hpp"
#include "dressing/wardrobe.hpp"
#include "foundation/colors.hpp"
#include "platform/display/shapes.hpp"
#include "platform/time/timers.hpp"
#include "rig/actions/idle.hpp"
#include "shell/game_data.hpp"

namespace jumblix::dressing {
namespace {

constexpr double floorTop = 1020;
constexpr Point boxPlace{halfW + 800, halfH + 250};

constexpr Millis entryDelay = 5ms;
constexpr Millis switchDelay = 20ms;
constexpr Millis doorDelay = 500ms;

/// Behind all that the room's parts have built.
void addScenery(RoomContext& room) {
  Node& box = room.sheet.createSingleObj(*room.group, "box");
  box.setPosition(boxPlace);
  box.toBack();

  const ScreenDims& screen = room.services.screen;
  // A negative topEdge makes the floor taller by as much: at -60 it gains 60, while a positive one
  // changes nothing.
  const double height = fullH - floorTop + 10 + std::max(0.0, -screen.topEdge);
  auto& floor = room.group->add<Rectangle>(Point{halfW, floorTop}, Size{screen.screenW, height});
  floor.anchorY = 0;
  floor.fill = floorColor;
  // Sent back after the box, and so it lies behind the box.
  floor.toBack();
}

/// Runs the comings and goings of the characters. All else is up to its parts.
class DressingRoom final : public Room {
public:
  DressingRoom(const RoomModules& modules, const RoomCreateParams& params);

  Group& mainGroup() override { return *room_.group; }
  bool backFunction() override { return room_.blockBack(); }
  void onExitScene() override;

private:
  void enter();
  void selectCharacter(MenuRow& row);
  void bringInSelected();
  void loadRoomCharacter();
  void onInPlace();
  void schedule(Millis delay, std::function<void()> step);

  Lifetime life_;  // First, because the parts are made with callbacks into the room.
  RoomContext room_;
  Locker locker_{room_};
  StarPaper paper_{room_};
  CharacterMenu menu_{room_, {life_, [this](MenuRow& row) { selectCharacter(row); }}};
  CharacterSwitch switch_{room_, menu_, paper_};
  std::optional<RoomCharacter> character_;
  // Made with references to the locker and the character, and declared after both, so it is
  // destroyed before them.
  std::optional<Wardrobe> wardrobe_;
  Task nextStep_;
};

DressingRoom::DressingRoom(const RoomModules& modules, const RoomCreateParams& params)
    : room_(modules, params) {
  addScenery(room_);
  // This can be another row than the stored character's, if that one is locked. The ID is
  // therefore written back, so that the menu and the game data agree.
  MenuRow& row = menu_.openRowFor(currentCharID(room_.gameData));
  room_.gameData.setCurCharID(charNum(row.charID));
  menu_.select(row);
  // Until this step has run there is no character, which is why selectCharacter and onExitScene
  // test for one.
  schedule(entryDelay, [this] { enter(); });
}

void DressingRoom::enter() {
  menu_.preview();
  loadRoomCharacter();
  // The first character does not slide in; it stands in its place from the start.
  fs_idle(character_->view(), {.skipTransition = true});
  paper_.inPlace();
  onInPlace();
}

void DressingRoom::selectCharacter(MenuRow& row) {
  if (!room_.roomActive || !character_) return;
  character_->stopSingClock();
  if (room_.isSwitching()) return;
  if (row.isLocked || row.charID == currentCharID(room_.gameData)) {
    return row.pulseIcon(Pulse::simple);
  }

  // From here until onInPlace the character does not count as in place, so garments refuse to be
  // grabbed and one in flight drops.
  room_.arrival = Arrival::awaited;
  room_.stopHelp();
  // The door's opening may still be waiting, as it comes 500 ms after loading; it must not follow
  // the closing below.
  nextStep_.cancel();
  room_.sounds.play("character_select");
  menu_.select(row);
  // Its locker pictures come in spare time while this one flies off.
  room_.dressingData.prepareFor(row.charID);

  if (SkinColor* skin = character_->skinColor()) skin->applyManualColor(false);
  locker_.closeDoor();
  character_->abandonReaction();
  switch_.flyOff(character_->view(),
                 {life_, [this] { schedule(switchDelay, [this] { bringInSelected(); }); }});
}

void DressingRoom::bringInSelected() {
  // Stored before loading, because loadRoomCharacter is given no ID. Until now the game data still
  // named the character that was leaving.
  room_.gameData.setCurCharID(charNum(menu_.curButton().charID));
  loadRoomCharacter();
  switch_.slideIn(character_->view(), {life_, [this] { onInPlace(); }});
}

void DressingRoom::loadRoomCharacter() {
  // The wardrobe refers to the old character, which emplace destroys below, so it has to go first.
  wardrobe_.reset();
  room_.dressingData.init();
  // The row is looked up at the time of the call, so the colour goes to whichever row is selected
  // then.
  const auto showColor = [this](int colorIndex) { menu_.curButton().setColor(colorIndex); };
  character_.emplace(room_, Callback<void(int)>{life_, showColor});
  character_->startSingClock();
  wardrobe_.emplace(room_, locker_, *character_);

  // The new character was added to the room's group above these two. Raising the menu last keeps
  // it on top.
  locker_.toFront();
  menu_.toFront();
  schedule(doorDelay, [this] { locker_.openWithPreview(); });
}

void DressingRoom::onInPlace() {
  room_.arrival = Arrival::inPlace;
  if (SkinColor* skin = character_->skinColor()) skin->offerHelp();
}

void DressingRoom::onExitScene() {
  // Cleared first, so that garments take no new touch while the room shuts down.
  room_.roomActive = false;
  room_.stopHelp();
  nextStep_.cancel();
  if (!character_) return;
  character_->stopSingClock();
  if (SkinColor* skin = character_->skinColor()) skin->applyManualColor(true);
}

void DressingRoom::schedule(Millis delay, std::function<void()> step) {
  // There is one slot for all delayed steps: a new step takes the place of one that is still
  // waiting, so no two can be pending together.
  nextStep_.replaceWith(room_.services.timers.after(delay, life_, std::move(step)));
}

}  // namespace

std::unique_ptr<Room> createDressingRoom(const RoomModules& modules,
                                         const RoomCreateParams& params) {
  return std::make_unique<DressingRoom>(modules, params);
}

}  // namespace jumblix::dressing
