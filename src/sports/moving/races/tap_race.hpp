#pragma once

#include "sports/moving/course/course.hpp"
#include "sports/moving/races/tap_history.hpp"

namespace jumblix {
struct HelpParams;
}

namespace jumblix::sports {

struct RaceConfig {
  double demoLength;  ///< The start line, when there is a demonstration to make room for.
  double length;
  double charY;
  double cameraDamping;
  double restingLookAhead;
  double runOutScreens;  ///< Of road beyond the finish line.
  ShadowParams shadow;
  Point shadowOffset;
};

/// A race along the park road, in which the rhythm of the taps sets the speed and the average speed
/// wins the stars. Running and the bike differ in how the rhythm moves the character.
class TapRace : public SportModule {
public:
  void start(bool firstTime) final;
  void prepareToStart(bool demoInterrupted) final;
  PerformanceText& getPerformanceText() final { return course_.timeText(); }

protected:
  TapRace(const SportParams& params, const RaceConfig& config);

  /// The character stands still, at a start.
  virtual void onReset() = 0;
  /// The same behind the curtain that hides the demonstration.
  virtual void onAfterHideDemo() = 0;
  /// The help hand's tapping, which drives the demonstration.
  virtual HelpParams demonstration() = 0;
  virtual void onGo() {}
  virtual void onTap() {}
  virtual void onFrame() {}

  virtual bool isMoving() const = 0;
  virtual bool hasStopped() const = 0;
  /// Than that share of the way from the lowest to the top speed.
  virtual bool goesFasterThan(double ratio) const = 0;

  /// See TapHistory.
  std::optional<Millis> averageInterval() const;
  void resetCamera();
  void showMood(Expr expr, MoodReason reason = MoodReason::other);
  void showJustStarted();
  void showJustStopped();

  Course course_;
  CharView& view_ = course_.view();
  Lifetime life_;

private:
  /// Nudges a child who has stopped tapping.
  struct Reminder {
    int framesSinceTap = 0;
    int inARow = 0;
  };

  void onFinishCountDown();
  void receiveTap();
  void onRaceFrame();
  void playFrame();
  void remind();
  void startHelp(HelpParams help);
  void lookAround();

  RaceConfig config_;
  DistanceSportFuncs funcs_;
  TapHistory taps_;
  Task pruneTimer_;
  Reminder reminder_;
  double startX_ = 0;
  FrameListener frameListener_;
};

}  // namespace jumblix::sports
