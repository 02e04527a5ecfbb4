#pragma once

#include "platform/core/callback.hpp"

namespace jumblix {
class ParentChar;
}

namespace jumblix::dressing {

struct RoomContext;

/// The skin colour of a character that has one. Taps change it in the record at once, and so do
/// those of the help hand; only the child's own choice may last, and it is saved at the end.
class SkinColor {
public:
  SkinColor(RoomContext& room, ParentChar& character, Callback<void(int colorIndex)> onChosen);

  /// The hand taps the character twice, unless the child has seen or done that often enough.
  void offerHelp();
  /// The whole record has been written, with whatever colour it had just then.
  void onRecordSaved() { savedColorNum_ = recordedColor(); }
  /// The character's stay is over. `recolor` is false for one that is about to fly off.
  void applyManualColor(bool recolor);

private:
  void onChangeCharColor(int colorIndex, bool byFinger);
  void onHelpTap(int run);
  int recordedColor() const;

  RoomContext& room_;
  ParentChar& character_;
  Callback<void(int)> onChosen_;
  int colorNumAtStart_;
  int lastManualColorNum_ = colorNumAtStart_;
  int savedColorNum_ = colorNumAtStart_;
  Lifetime life_;
};

}  // namespace jumblix::dressing
