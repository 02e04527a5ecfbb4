#pragma once

#include <optional>

#include "dressing/skin_color.hpp"
#include "rig/actions/dressing_actions.hpp"
#include "rig/parent_char.hpp"

namespace jumblix::dressing {

struct RoomContext;

/// Where the character stands.
inline constexpr Point characterPlace{halfW + 150, 1490};
/// The time of something that has not happened yet.
inline constexpr Millis longAgo = -50s;

/// The current character during its stay in the room: it is dressed, reacts and sings.
class RoomCharacter {
public:
  /// Loads it. `onColorChosen` hears of every skin colour that the child taps it to.
  RoomCharacter(RoomContext& room, Callback<void(int colorIndex)> onColorChosen);

  CharView& view() const { return *view_; }
  /// Only the children have one.
  SkinColor* skinColor() { return skinColor_ ? &*skinColor_ : nullptr; }

  int wornID(ClothesArea area) const;
  bool isInDropZone(Point piece) const;
  Point landingPlace(ClothesArea area) const;
  /// Puts the garment on, saves it, and reacts.
  void dress(ClothesArea area, int clothID, Reaction reaction);

  /// In its place, and neither in a reaction nor just after the start of one.
  bool canReact() const;
  /// With the eyes.
  void follow(Node& piece, std::optional<Millis> time = {});
  /// A face at the garment that is being brought.
  void remarkOn(Node& piece, Reaction reaction);
  /// Leaves no step of a reaction waiting that could later take over the body.
  void abandonReaction();

  void startSingClock();
  void stopSingClock() { singClock_.cancel(); }

private:
  void placeShadow();
  void startReaction(ReactParams params);
  void singIfDue(Millis pause);
  Millis now() const;

  RoomContext& room_;
  ParentChar& parentChar_;
  Handle<CharView> view_;
  std::optional<SkinColor> skinColor_;
  Millis lastReactTime_ = longAgo;
  Millis lastSingTime_ = longAgo;
  Task safetyNet_;  // Pending for as long as a reaction runs.
  Task singClock_;
  Lifetime life_;
};

}  // namespace jumblix::dressing
