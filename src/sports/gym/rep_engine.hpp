#pragma once

#include "foundation/screen_dims.hpp"
#include "platform/time/frame_events.hpp"
#include "rig/actions/exercises.hpp"
#include "sports/gym/rep_faces.hpp"
#include "sports/gym/rep_pace.hpp"
#include "sports/gym/swipe_hints.hpp"
#include "sports/kit/performance_text.hpp"
#include "sports/kit/sport_kit.hpp"

namespace jumblix::sports {

/// What makes one exercise differ from another, as far as the engine cares.
struct RepConfig {
  RepAction animId;
  Point charPlace;
  int totalNumReps = 15;
  double weightLossPerRep = 0.85;
  WhistlePlace whistle;
  double demoHandX = halfW;
};

/// Turns swipes into repetitions. A swipe plays one half of the clip; the posture flips at that
/// half's trigger frame, a little before its end, and from then on the swipe back is accepted.
class RepEngine {
public:
  /// The view is active and stands in the group. All three references outlast the engine.
  RepEngine(const SportParams& params, Group& group, CharView& view, const RepConfig& config);

  /// Whenever a half starts, also in the demonstration.
  Callback<> onAction;

  void start(bool firstTime);
  void prepareToStart(bool demoInterrupted);
  PerformanceText& getPerformanceText() { return counterText_; }

private:
  enum class Phase { waiting, demo, playing, done };

  /// What a replay forgets.
  struct Set {
    Phase phase = Phase::waiting;
    RepPosition curPos{};
    bool isBusy = false;
    std::optional<RepPosition> queuedDir;
    int demoHalvesLeft = 4;
    int halfCount = 0;
    int numReps = 0;
    int colourHold = 0;
    RepPace pace;
  };

  void takeStartPose(bool skipTransition);
  void demonstrate(bool first);
  void onFinishCountDown();

  void onSwipe(RepPosition dir);
  bool accepts(RepPosition dir) const;
  void startHalf(RepPosition dir);
  void onTrigger(RepPosition dir);
  void onHalfComplete(const RepHalf& half);
  void countRep();
  void checkEnd();

  void onRepsFrame();
  void flash(TextColor color);
  void clearFlash();

  const SportParams& params_;
  Group& group_;
  CharView& view_;
  RepConfig config_;
  RepPosition initPos_;
  PerformanceText counterText_;
  SoundTable sounds_;
  RepFaces faces_;
  SwipeHints hints_;
  Set set_;
  Task demoTimer_;
  Task counterTimer_;
  FrameListener frameListener_;
  Lifetime life_;
  ActionSounds actionSounds_{params_.services, life_, sounds_};
};

}  // namespace jumblix::sports
