#pragma once

#include <optional>

#include "rig/frame_rate.hpp"
#include "rig/parent_char.hpp"
#include "rig/view/size_change.hpp"
#include "rig/voice.hpp"
#include "shell/room.hpp"

namespace jumblix {

struct LoadCharacterParams {
  Group* group = nullptr;            ///< Without one the character is not seen.
  std::optional<double> x;           ///< The centre, unless given.
  std::optional<double> floorY;      ///< 50 above the bottom edge, unless given.
  std::optional<double> scaleFront;  ///< 1 in the kitchen and 0.6 elsewhere, unless given.
  std::optional<double> scaleSide;
};

/// `CH`: lends the current character to the rooms, and keeps it between them. What the character
/// does is in actions/, and how to pose it in view/posing.hpp.
class CharacterModule final : public CharacterLifeCycle {
public:
  CharacterModule(const Services& services, const GameData& gameData, CharacterData& characterData,
                  DressingData& dressingData);

  void init() override;
  /// Clips end and keep their pose, faces stand still, the voice stops.
  void pause() override;
  void resume();
  void insertChars() override;
  /// Moves both views and their shadows to the front of the group.
  void insertChars(Group& group);
  void destroy() override;

  /// Builds or refreshes the current character's views, with fresh vars and the front view active.
  /// The room calls DressingData::init first. The answer lasts as long as this module, but its
  /// views are replaced when another character is loaded.
  ParentChar& loadCharacter(const LoadCharacterParams& params);
  /// Null while no character is loaded.
  CharView* activeView() const;

  /// For the size changes from now until the next room.
  void setWeightWobbleParams(WeightWobbleParams params) { wobble_ = std::move(params); }
  /// In the sports room the character is silent until this allows its sounds.
  void setSportSoundsAllowed(bool allowed) { voice_.setSportSoundsAllowed(allowed); }
  Millis durByFrames(double count) const { return frameRate_.durByFrames(count); }

private:
  void provideView(Owned<CharView>& view, Posture side, std::optional<double> scale, Group& group);
  void provideSideView(std::optional<double> scale, Group& group);
  void releaseSkinSheets();
  void onEnterFrame();

  Voice voice_;
  FrameRate frameRate_;
  RigContext context_;
  WeightWobbleParams wobble_;
  Owned<Group> parkingGroup_;
  ParentChar parentChar_;
  FrameListener frameListener_;
  Lifetime life_;
};

}  // namespace jumblix
