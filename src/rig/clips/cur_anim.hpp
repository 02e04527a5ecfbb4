#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "animations/clip.hpp"
#include "platform/core/callback.hpp"
#include "platform/core/time.hpp"

namespace jumblix {

/// As a number of passes: until the clip is replaced or stopped.
inline constexpr int endlessLoops = -1;
inline constexpr Millis defaultTransDur = 150ms;

/// What one axis of the clip's root track moves.
enum class RootUse {
  none,
  inside,  ///< The view's inner group.
  onChar,  ///< The view itself, by the key times its absolute scale.
};

struct FromCurrent {};
inline constexpr FromCurrent fromCurrent;
/// Shifts the root track so that it starts at a given place, or where the body stands. Left empty,
/// the keys hold as they are.
using RootStart = std::variant<std::monostate, double, FromCurrent>;

/// Which of the clip's shadow keys are applied.
enum class ShadowUse { none, all, withoutX };

/// How a clip is to be played.
struct AnimOptions {
  bool stopsAll = true;  ///< Replaces also a clip that is not soft.
  int startFr = 1;
  std::optional<int> endFr;  ///< The clip's last frame unless given; it may lie beyond that.
  int loops = 1;
  Callback<bool()> loopUnderCondition;  ///< Asked before each further pass.
  bool skipTransition = false;
  Millis transDur = defaultTransDur;
  RootUse useXPos = RootUse::inside;
  RootUse useYPos = RootUse::inside;
  RootStart startX;
  RootStart startY;
  ShadowUse shadow = ShadowUse::none;
  bool skipShadowScale = false;
  bool skipHeadY = false;
  bool skipHeadRot = false;
  Callback<> actionOnTrans;   ///< On every frame of the start transition.
  Callback<> onComplete;      ///< Never for a clip that is replaced or stopped.
  Callback<> onCompleteLoop;  ///< After every pass, the last included.
};

/// One play of a clip. Its options may be changed while it runs.
class CurAnim : public AnimOptions {
public:
  enum class State {
    startTrans,    ///< The rig has yet to set out for the first pose,
    waitForTrans,  ///< is on its way,
    endTrans,      ///< has arrived.
    run,
  };

  CurAnim(std::string_view clipId, Clip tracks, AnimOptions options);

  const std::string id;
  /// What the character is doing ("idle", "jump"), where several clips can mean the same.
  std::string globId;
  Clip clip;  ///< This play's own copy.
  State state = State::startTrans;
  int frame;
  int playedTimes = 1;
  double charOffX = 0;  ///< Added to the root track.
  double charOffY = 0;
  /// The action moves the inner group's y itself while the start transition lasts.
  bool yOverridesStartTrans = false;

  int lastFrame() const { return *endFr; }

  /// The action runs in every pass, before that frame is posed. It ends with this play.
  void addCustomEvent(int atFrame, Callback<> action);
  /// On each frame from the one to the other, both included.
  void addCustomEvents(int from, int to, const Callback<>& action);
  /// On the multiples of `step`, and on the last frame.
  void addEventEvery(int step, const Callback<>& action);
  /// On all frames, after each frame's own events.
  void addEnterFrameEvent(Callback<> action);
  void fireEvents();

private:
  std::map<int, std::vector<Callback<>>> events_;
  std::vector<Callback<>> enterFrame_;
};

}  // namespace jumblix
