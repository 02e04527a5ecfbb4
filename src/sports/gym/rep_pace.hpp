#pragma once

namespace jumblix::sports {

/// Judges the pace of a set by the frames for which the character stands idle.
class RepPace {
public:
  /// What an idle frame calls for.
  struct Verdict {
    bool tooSlow = false;
    bool needsHelp = false;
  };

  Verdict idleFrame();
  void onHalfStarted() { idleFrames_ = helpIdleFrames_ = 0; }
  /// After each half, once a repetition has been counted: the child knows the move by now.
  void tighten();
  void onRepCounted() { isRepSlow_ = false; }
  void onHelpEnded() { helpIdleFrames_ = 0; }

  /// Of the repetition under way. However long it takes, it counts as slow only once.
  bool isRepSlow() const { return isRepSlow_; }
  int numSlowReps() const { return numSlowReps_; }

private:
  static constexpr int firstSlowAfter = 90;
  static constexpr int laterSlowAfter = 30;
  static constexpr int slowAgainAfter = 60;
  static constexpr int helpLag = 30;

  int idleFrames_ = 0;
  int slowAfter_ = firstSlowAfter;
  int helpIdleFrames_ = 0;
  int helpAfter_ = firstSlowAfter + helpLag;
  int numSlowReps_ = 0;
  bool isRepSlow_ = false;
};

/// Three stars without a slow repetition, two with up to a third slow, one with up to two thirds.
int starsForReps(int numSlowReps, int totalNumReps);

}  // namespace jumblix::sports
