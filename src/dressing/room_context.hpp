#pragma once

#include "dressing/dressing_room.hpp"
#include "dressing/room_sounds.hpp"
#include "foundation/sprites/sheet_info.hpp"
#include "shell/help_hand.hpp"

namespace jumblix::dressing {

/// How far the chosen character has come. It passes these in order, and a new choice starts again.
enum class Arrival {
  awaited,    ///< Not loaded yet, or the one before it is still leaving. Nothing can be done.
  slidingIn,  ///< The room may be left.
  settling,   ///< Another character may be chosen.
  inPlace,    ///< It may be dressed and tapped.
};

/// What the parts of the room share during one visit.
struct RoomContext : RoomModules {
  RoomContext(const RoomModules& modules, const RoomCreateParams& params)
      : RoomModules(modules),
        helpHand(params.helpHand),
        group(params.screenGroup.addGroup()),
        sheet(services, "dressing/dressing.png"),
        sounds(services) {}

  HelpHand& helpHand;
  Handle<Group> group;  ///< Not owned: it holds the character and the help hand to the very end.
  SheetInfo sheet;
  RoomSounds sounds;

  bool roomActive = true;
  Arrival arrival = Arrival::awaited;
  int colorHelpsThisVisit = 0;

  bool blockBack() const { return arrival == Arrival::awaited; }
  bool isSwitching() const { return arrival < Arrival::settling; }
  bool charInPlace() const { return arrival == Arrival::inPlace; }

  void stopHelp() { helpHand.stopHelp({.reset = true, .keepInGroup = true}); }
};

}  // namespace jumblix::dressing
