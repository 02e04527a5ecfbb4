#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/callback.hpp"
#include "shell/room_id.hpp"

namespace jumblix {

class Group;
class HelpHand;

/// `timeCheck` asks only when the last request lies long enough back.
enum class ReviewRequest { atOnce, timeCheck };

/// The corner icon, as the kitchen sees it.
class KitchenBackIcon {
public:
  enum class Kind { backArrow, exitZoomKitchen };

  /// While it shows the close mark it has no action of its own: only backFunction runs.
  virtual void setKitchenBackIcon(Kind kind) = 0;
  virtual bool isKitchenBackIconForZoomOut() const = 0;

protected:
  ~KitchenBackIcon() = default;
};

/// What the game scene hands to a room. All of it outlasts the room. The character module and the
/// data modules lie above the shell, so the room's factory adds those.
struct RoomCreateParams {
  Group& screenGroup;  ///< The room adds its main group to it.
  HelpHand& helpHand;
  KitchenBackIcon& backIcon;
  Callback<void(ReviewRequest)> askForReview;
};

/// The kitchen, the dressing room or the sports room, made for one visit. Its constructor builds
/// it.
class Room {
public:
  virtual ~Room() = default;

  /// The game scene names it "mainGroup", and keeps it at x = 20000 while it enters and leaves.
  virtual Group& mainGroup() = 0;

  /// Answers true when the room takes the back request itself.
  virtual bool backFunction() { return false; }
  /// The scene starts to leave, or the game ends. Called once, before destroy.
  virtual void onExitScene() {}
  /// The character's views are still in the room. Right after this they are taken out, then the
  /// object is deleted, then whatever is left in the scene is removed. So nothing that holds the
  /// views may be removed here.
  virtual void destroy() {}

  /// The id of the sport that is loaded, for those who only look.
  virtual std::optional<std::string> currentSport() const { return std::nullopt; }
};

using RoomFactory = std::function<std::unique_ptr<Room>(RoomID, const RoomCreateParams&)>;

/// How the game scene drives the character module.
class CharacterLifeCycle {
public:
  /// Before a room is built.
  virtual void init() = 0;
  /// The room starts to leave.
  virtual void pause() = 0;
  /// The room has been destroyed: the views go back into the parking group.
  virtual void insertChars() = 0;
  /// The game ends, and every scene is gone. There may have been no init.
  virtual void destroy() = 0;

protected:
  ~CharacterLifeCycle() = default;
};

}  // namespace jumblix
