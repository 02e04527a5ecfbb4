#pragma once

#include <functional>

#include "platform/core/geometry.hpp"
#include "platform/platform.hpp"
#include "shell/help_params.hpp"

namespace jumblix {

class Emitter;
class HelpTrail;
class Image;

/// The hand's picture alone, anchored at its fingertip.
Image& getHandGraphic(Group& parent);

enum class HandPoint {
  fingertip,  ///< In the group that the hand is shown in.
  out,        ///< Where the gesture started, in that group.
  in,         ///< The way from there to the fingertip.
};

/// The cartoon hand that shows the child a gesture. The game scene has one, and lends it to its
/// room.
class HelpHand {
public:
  /// `home` is the game scene's group. A hand that is not `enabled` never shows.
  HelpHand(Group& home, bool enabled = true);
  ~HelpHand();

  /// Takes the place of the demonstration that was running.
  void startHelp(HelpParams params = {});
  /// Ends the demonstration without calling any of its hooks.
  void stopHelp(const StopHelpParams& params = {});

  /// It stays where a gesture ended.
  Point getHelpHandPosition(HandPoint point = HandPoint::fingertip) const;

private:
  using Step = std::function<void()>;

  void build();
  void run();
  void showGesture();
  void swipeOutAndBack(Point reach, Step then);
  void moveHand(Point by, Millis time, Step then);
  Millis moveTime(Point by) const;
  void stayThen(Step next);
  void endRun();
  void fadeOut();
  void stopEffects();
  void schedule(Millis delay, Step step);

  const Platform& platform_;
  Handle<Group> home_;
  bool enabled_;
  Owned<Group> group_;
  Handle<Emitter> burst_;
  Handle<HelpTrail> trail_;
  Handle<Image> hand_;

  HelpParams params_;
  int curLoop_ = 0;
  Lifetime demo_;  // Renewed by every start and stop, which drops whatever step was pending.
  Lifetime life_;
};

}  // namespace jumblix
