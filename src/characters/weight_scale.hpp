#pragma once

#include "characters/char_record.hpp"
#include "foundation/sounds/sound_table.hpp"
#include "platform/display/group.hpp"
#include "shell/room_id.hpp"

namespace jumblix {

class SheetInfo;

struct WeightScaleParams {
  const SheetInfo& sheet;    ///< With the frames "scale_top", "scale_pointer" and "scale_bot".
  const CharRecord& record;  ///< Whose weight it shows. It outlives the scale.
  RoomID scene;              ///< In the kitchen it whistles.
};

/// The bathroom scale in the bottom left corner of the kitchen and of the sports room.
class WeightScale {
public:
  WeightScale(const Services& services, Group& parent, const WeightScaleParams& params);

  Group& group() const { return *group_; }

  /// Turns the pointer to the present weight. At a new size class it also shakes and sounds, unless
  /// that is skipped, as it must be the first time.
  void update(bool skipAnimation = false);
  /// It slides out below the screen, and back.
  void hide();
  void show();

private:
  void wobble();

  const CharRecord& record_;
  RoomID scene_;
  double restY_;
  Owned<Group> group_;
  Handle<Group> body_;
  Handle<Node> pointer_;
  SoundTable sounds_;
  std::optional<SizeClass> area_;
};

}  // namespace jumblix
