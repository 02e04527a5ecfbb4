/*
 * Keeps the colour that the child chose apart from the one that the record happens to hold. Colour
 * changes of the character come in through onChangeCharColor, which remembers only those made by
 * finger. The help hand taps the same character but leaves the remembered colour alone. At the end
 * of the stay applyManualColor puts the child's choice back into the record.
 */
#include "dressing/skin_color.hpp"

#include "characters/character_data.hpp"
#include "dressing/room_context.hpp"
#include "foundation/display/placement.hpp"
#include "rig/parent_char.hpp"
#include "shell/game_data.hpp"

namespace jumblix::dressing {
namespace {

constexpr int changesThatShowSkill = 2;
constexpr int helpsPerRun = 4;
constexpr int helpsPerVisit = 2;
/// Neighbouring colours are too much alike to be noticed.
constexpr int helpStep = 2;

}  // namespace

SkinColor::SkinColor(RoomContext& room, ParentChar& character, Callback<void(int)> onChosen)
    : room_(room),
      character_(character),
      onChosen_(std::move(onChosen)),
      colorNumAtStart_(recordedColor()) {
  character.front().vars.onChangeCharColor = {
      life_, [this](int colorIndex, bool byFinger) { onChangeCharColor(colorIndex, byFinger); }};
}

void SkinColor::onChangeCharColor(int colorIndex, bool byFinger) {
  // Without this the colours shown by the help hand would count as the child's choice and be kept.
  if (!byFinger) return;
  lastManualColorNum_ = colorIndex;
  room_.stopHelp();
  room_.gameData.incrementColorChangesAppSession();
  onChosen_(colorIndex);
}

void SkinColor::offerHelp() {
  if (room_.gameData.getColorChangesAppSession() >= changesThatShowSkill ||
      room_.gameData.getHelpColorTimesAppSession() >= helpsPerRun ||
      room_.colorHelpsThisVisit >= helpsPerVisit) {
    return;
  }
  const CharView& view = character_.front();
  room_.helpHand.startHelp({.x = view.x,
                            .y = view.y - hs(view) / 2,
                            .group = room_.group,
                            .firstDelay = 4000ms,
                            .delay = 350ms,
                            .loops = 2,
                            .onLoopStart = {life_, [this](int run) { onHelpTap(run); }}});
}

// The help is counted when its first run starts and not in offerHelp, so an offer that is stopped
// before then uses up nothing. The two steps, -2 and then +2, cancel each other out.
void SkinColor::onHelpTap(int run) {
  if (run == 1) {
    room_.gameData.incrementHelpColorTimesAppSession();
    ++room_.colorHelpsThisVisit;
  }
  character_.front().onTap(std::nullopt, run == 1 ? -helpStep : helpStep);
}

void SkinColor::applyManualColor(bool recolor) {
  const CharID id = character_.id();
  room_.characterData.setSkinColor(id, lastManualColorNum_, Save::later);
  // The second test matters when the whole record was saved during a help tap. With 3 at the
  // start, 5 in that save and no tap by the child, the last manual colour 3 equals the first but
  // not the saved one, so 3 is written again. When all three are equal, nothing is written.
  if (lastManualColorNum_ != colorNumAtStart_ || lastManualColorNum_ != savedColorNum_) {
    room_.characterData.savePersistentData(id);
  }
  if (!recolor) return;
  character_.front().skin.recolor();
  if (CharView* side = character_.right()) side->skin.recolor();
}

int SkinColor::recordedColor() const {
  return character_.front().record().skinColor.value();
}

}  // namespace jumblix::dressing
