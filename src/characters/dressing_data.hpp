#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "characters/appearance.hpp"
#include "foundation/sprites/sheet_info.hpp"
#include "shell/room_id.hpp"

namespace jumblix {

class CharacterData;
class GameData;

/// A garment as it hangs in the locker.
struct ClosetItem {
  ClothesArea area;
  int clothId;
  GraphicData picture;
};

struct GraphicOptions {
  std::optional<Point> relativeTo;  ///< What the data's dx and dy count from.
  std::optional<Point> at;          ///< In place of the data's position.
  bool skipPos = false;
  bool skipRot = false;
  bool skipScale = false;
};

constexpr bool sceneNeedsSidePosture(RoomID room) {
  return room == RoomID::sports;
}

/// The looks of the current character, and those of its sheets that the room can still need. What
/// has been made from a sheet keeps showing after the sheet has been unloaded.
class DressingData {
public:
  DressingData(const Platform& platform, const GameData& gameData,
               const CharacterData& characterData);

  /// For the current room and character. A room calls it before it loads the character, and again
  /// after a switch of character.
  void init();
  void destroy();
  /// Begins to bring the locker pictures of the character that is to come next, so that they are
  /// there by the time the room shows them.
  void prepareFor(CharID next);

  /// These three are for the character's present size class.
  const SkinData& getSkinData(Posture posture) const;
  const PartMap& getHeadPermanentData(Posture posture) const;
  /// Of the piece that the character wears, unless another is named. An unknown one gives the
  /// first.
  const Garment& getClothesData(Posture posture, ClothesArea area,
                                std::optional<int> clothId = {}) const;
  /// The tops and then the pants, each by ascending id.
  std::vector<ClosetItem> getClosetData() const;

  /// Makes the piece at the front of `parent`. One that cannot be made shows nothing.
  Graphic& getGraphic(Group& parent, const GraphicData& data,
                      const GraphicOptions& options = {}) const;

  /// Of one size class, or of all; of one posture, or of both.
  void unloadSkinSpritesheets(std::optional<SizeClass> size = {},
                              std::optional<Posture> posture = {});
  /// Once the locker pictures have been made.
  void unloadClosetSpritesheets() { keepLoaded(appearance_.closetSheets, false); }
  bool isLoaded(std::string_view key) const { return sheets_.contains(key); }

private:
  SizeClass currentSize() const;
  bool roomNeeds(SizeClass size) const;
  void warnOfUnknownWorn(Posture posture, SizeClass size) const;
  void keepLoaded(const std::vector<std::string>& keys, bool needed, Upload upload = Upload::ahead);
  Graphic& createPiece(Group& parent, const GraphicData& data) const;

  const Platform& platform_;
  const GameData& gameData_;
  const CharacterData& characterData_;
  std::optional<CharID> id_;
  Appearance appearance_;
  std::map<std::string, SheetInfo, std::less<>> sheets_;

  struct Prepared {
    CharID id;
    Appearance appearance;
    std::vector<SheetInfo> closetSheets;
  };
  std::optional<Prepared> next_;
};

/// An axis that the data says nothing of stays as it is.
void positionGraphic(Node& node, const GraphicData& data, std::optional<Point> relativeTo = {});

}  // namespace jumblix
