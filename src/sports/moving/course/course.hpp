#pragma once

#include <vector>

#include "rig/actions/expressions.hpp"
#include "rig/actions/motion.hpp"
#include "rig/view/char_view.hpp"
#include "sports/moving/course/camera_view.hpp"
#include "sports/moving/flashing_text.hpp"
#include "sports/scenery/adjustable_tb.hpp"
#include "sports/scenery/follow_focus.hpp"
#include "sports/sport_module.hpp"

namespace jumblix::sports {

/// How far before the start line the character waits for "GO".
inline constexpr double initDistFromStartLine = 500;

struct CourseLayout {
  Posture charSide = Posture::side;
  double charScale = 0.75;
  double startLineX = 0;
  double finishLineX = 0;
  std::vector<Point> parallax;  ///< One for each layer.
  int mainVL = 1;               ///< The layer of the playfield.
  double cameraDamping = 13;
  /// The camera follows the character's height too, as far down as this. Else it keeps level.
  std::optional<double> cameraYMax;
};

/// What all sports share in which the character travels to a finish line: the scene with its
/// camera, the clock, and the weight that is lost on the way.
class Course {
public:
  enum class Phase { waiting, demo, playing, finished };

  Course(const SportParams& params, const CourseLayout& layout);

  const SportParams& params() const { return params_; }
  const Services& services() const { return params_.services; }
  Group& group() const { return *group_; }
  CharView& view() const { return view_; }
  CameraLayer& layer(int number) const { return *camera_->layer(number); }
  /// The group of the playfield in which the character stands.
  Group& back() const { return *back_; }
  AdjustableTb& strips() { return strips_; }
  FlashingText& timeText() { return timeText_; }

  double startLineX() const { return layout_.startLineX; }
  double finishLineX() const { return layout_.finishLineX; }
  double waitingX() const { return startLineX() - initDistFromStartLine; }

  bool inDemo() const { return phase_ == Phase::demo; }
  bool playing() const { return phase_ == Phase::playing; }
  bool finished() const { return phase_ == Phase::finished; }
  /// Since "GO".
  Millis elapsed() const;

  /// Once the scene is built: a demonstration shows only what is marked visibleOnDemo.
  void listObjectsForDemo();
  /// For each start. It leaves the character's height to the sport.
  void reset(bool firstTime);
  void startDemo() { phase_ = Phase::demo; }
  void endDemo() { phase_ = Phase::waiting; }
  /// Behind the curtain, after a demonstration. Until "GO" the camera follows without gliding.
  void moveToStart();
  /// Starts the clock and makes the input live.
  void go(Callback<> receiver);

  /// Answers whether another second shows.
  bool showTime();
  bool atFinishLine() const { return view_.x >= finishLineX(); }
  void finish(int stars);
  void loseWeightIfDue();

  /// Moves the camera's focus, relative to the character.
  void lookAhead(const FocusMove& move) { focus_->moveInside(move); }
  void followCharacter();
  /// The camera lands on its focus.
  void jumpCamera();

  /// Lays the shadow on the road at that height. It is the sport that moves it along.
  void initShadow(ShadowParams shadow, double y);

  /// The sport adds what it knows of the character's speed.
  DistanceSportFuncs moodFuncs();

private:
  SportParams params_;
  CourseLayout layout_;
  Owned<Group> group_;
  CharView& view_;
  Handle<CameraView> camera_;
  Handle<Group> back_;
  Handle<FollowFocus> focus_;
  FlashingText timeText_;
  AdjustableTb strips_;
  Phase phase_ = Phase::waiting;
  std::optional<Millis> startTime_;
  int weightStepsDone_ = 0;
  Lifetime life_;
};

/// Answers the motion's clip, or null when it has started none because the room is being left.
CurAnim* startMotion(CharView& view, Motion motion, const MotionParams& params);

}  // namespace jumblix::sports
