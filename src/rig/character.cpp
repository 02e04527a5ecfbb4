/*
 * Keeps one character's front and side views between rooms, refreshing them where it can instead
 * of building them anew. init and resume attach the frame listener that animates the active view,
 * and pause detaches it. loadCharacter puts the views into the room's group or, without one, into
 * the hidden parking group that init creates.
 */
#include "rig/character.hpp"

#include "characters/character_data.hpp"
#include "characters/dressing_data.hpp"
#include "platform/display/stage.hpp"
#include "rig/view/posing.hpp"
#include "shell/game_data.hpp"

namespace jumblix {
namespace {

constexpr double fullFigureScale = 0.6;  // The kitchen alone shows the character close up.
constexpr double floorAboveEdge = 50;

void insertView(CharView& view, Group& group) {
  group.insert(view);
  group.insert(view.shadow());
}

}  // namespace

CharacterModule::CharacterModule(const Services& services, const GameData& gameData,
                                 CharacterData& characterData, DressingData& dressingData)
    : voice_(services),
      frameRate_(services.timers),
      context_{services, gameData, characterData, dressingData, voice_, frameRate_},
      frameListener_(services.frames) {
  // wobble_ is read when the callback runs, so parameters set after construction count. With no
  // character loaded it does nothing.
  characterData.initFromCharacter({life_, [this] {
                                     if (CharView* view = activeView()) checkSize(*view, wobble_);
                                   }});
}

void CharacterModule::init() {
  // A repeated init keeps the existing group, and with it the views parked there.
  if (!parkingGroup_) {
    parkingGroup_ = context_.services.stage.root().addGroup("parkingGroup");
    parkingGroup_->visible = false;
  }
  frameRate_.restart();
  wobble_ = {};
  resume();
}

void CharacterModule::resume() {
  context_.running = true;
  for (const auto& view : parentChar_.views()) {
    if (view->hasFace()) view->face().resume();
  }
  frameListener_.set(life_, [this] { onEnterFrame(); });
}

void CharacterModule::pause() {
  // Both views are stopped, not just the active one.
  for (const auto& view : parentChar_.views()) {
    view->cleanFaceTimer();
    view->clips.stopAnim(AfterStop::keepPosture);
    if (view->hasFace()) view->face().pause();
  }
  context_.running = false;
  frameListener_.clear();
  frameRate_.stop();
  voice_.stopSoundFromCharTable();
}

void CharacterModule::onEnterFrame() {
  frameRate_.countFrame();
  // Only the active view advances; frames are counted even while there is none.
  if (CharView* view = activeView()) view->clips.animateFrame();
}

void CharacterModule::insertChars() {
  if (parkingGroup_) insertChars(*parkingGroup_);
}

void CharacterModule::insertChars(Group& group) {
  for (const auto& view : parentChar_.views()) insertView(*view, group);
}

void CharacterModule::destroy() {
  // Must come first, as it walks the views that the next line drops. The sounds are likewise
  // stopped before they are unloaded.
  pause();
  parentChar_ = {};
  parkingGroup_.remove();
  voice_.unloadCharSounds();
  context_.dressingData.destroy();
}

CharView* CharacterModule::activeView() const {
  // The front view stands for the whole character: without it, nothing counts as loaded.
  return parentChar_.front_ ? &parentChar_.getActive() : nullptr;
}

ParentChar& CharacterModule::loadCharacter(const LoadCharacterParams& params) {
  const RoomID room = context_.gameData.getGameSceneName();
  const CharID id = currentCharID(context_.gameData);
  // Without a group in params, init must have run, or there is no parking group to refer to.
  Group& group = params.group ? *params.group : *parkingGroup_;
  // Another character drops both views, so that they are built anew below. The same one keeps them
  // for a refresh.
  if (!parentChar_.front_ || parentChar_.id() != id) parentChar_ = {};

  const double frontScale =
      params.scaleFront.value_or(room == RoomID::kitchen ? 1 : fullFigureScale);
  provideView(parentChar_.front_, Posture::front, frontScale, group);
  parentChar_.front().toggleTapListener(true);
  parentChar_.setActive(Posture::front).visible = true;
  provideSideView(params.scaleSide, group);

  const Point place{params.x.value_or(halfW),
                    params.floorY.value_or(context_.services.screen.botEdge - floorAboveEdge)};
  // Both views get the same place, so a change of posture does not shift the character.
  for (const auto& view : parentChar_.views()) view->setPosition(place);

  releaseSkinSheets();
  voice_.loadCharSounds(id, room);
  return parentChar_;
}

void CharacterModule::provideView(Owned<CharView>& view, Posture side, std::optional<double> scale,
                                  Group& group) {
  if (view) {
    // The clothes are put on separately only if rebuildAtSize answers false.
    if (!rebuildAtSize(*view)) view->clothes.dress();
    view->skin.recolor();
    view->resetCharacter();
    view->face().resume();
  } else {
    view = group.add<CharView>(context_, currentCharID(context_.gameData), side, group);
  }
  // A kept view still has the scale of its last room. Without a new scale it ends up at 1.
  view->absc = 1;
  if (scale) scaleCharacter(*view, *scale);
  // Needed for kept views too, which may still sit in another room's group or in the parking
  // group.
  insertView(*view, group);
}

void CharacterModule::provideSideView(std::optional<double> scale, Group& group) {
  Owned<CharView>& view = parentChar_.right_;
  const RoomID room = context_.gameData.getGameSceneName();
  if (sceneNeedsSidePosture(room)) return provideView(view, Posture::side, scale, group);
  // The side view is first built when a room needs it, so there may be nothing to keep or remove.
  if (!view) return;

  // The kitchen's large face needs the memory; the dressing room keeps the body for the next sport.
  if (room == RoomID::kitchen) return view.remove();
  // The body moves along to the new group even though this room does not use it, and gives up only
  // its face.
  insertView(*view, group);
  view->removeFace();
}

// The sprites exist by now. What stays loaded is what a change of size in this room can ask for.
void CharacterModule::releaseSkinSheets() {
  if (context_.gameData.getGameSceneName() == RoomID::dressing) {
    context_.dressingData.unloadSkinSpritesheets();
  } else {
    context_.dressingData.unloadSkinSpritesheets(parentChar_.front().skin.size());
  }
}

}  // namespace jumblix
