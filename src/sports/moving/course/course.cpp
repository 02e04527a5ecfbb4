/*
 * Holds what the sports with a finish line have in common: the layered scene and its camera, the
 * phases, the clock and the loss of weight. reset() prepares each start, moveToStart() puts the
 * character before the line, go() starts clock and input, and finish() reports the result. The
 * sport itself moves the character and calls the per-frame helpers.
 */
#include "sports/moving/course/course.hpp"

#include <cmath>

#include "foundation/services.hpp"
#include "platform/time/clock.hpp"
#include "rig/parent_char.hpp"
#include "rig/view/posing.hpp"
#include "shell/help_hand.hpp"
#include "sports/input_catcher.hpp"
#include "sports/kit/obj_list.hpp"
#include "sports/kit/rating.hpp"
#include "sports/moving/hunger.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix::sports {
namespace {

constexpr int weightSteps = 16;
constexpr double weightPerStep = 1;
constexpr double cameraLeeway = 5000;

CameraBounds boundsOf(const CourseLayout& layout, const ScreenDims& screen) {
  // xMax is left out, so the camera may follow to the right without end. Without a cameraYMax both
  // vertical bounds equal halfH, which makes the vertical shift 0.
  return {.xMin = -screen.screenW / 2 - cameraLeeway,
          .yMin = layout.cameraYMax ? -cameraLeeway : halfH,
          .yMax = layout.cameraYMax.value_or(halfH)};
}

}  // namespace

Course::Course(const SportParams& params, const CourseLayout& layout)
    : params_(params),
      layout_(layout),
      group_(params.group.addGroup(std::string(params.sport.id))),
      view_(params.character.setActive(layout.charSide)),
      camera_(group_->add<CameraView>(static_cast<int>(layout.parallax.size()))),
      timeText_(params.services, *group_) {
  camera_->setParallax(layout.parallax);
  camera_->setBounds(boundsOf(layout, services().screen));
  camera_->damping = layout.cameraDamping;
  camera_->track();

  Group& playfield = layer(layout.mainVL);
  playfield.myName = "main view layer";
  back_ = playfield.addGroup("back");
  focus_ = createFollowFocus(playfield);
  scaleCharacter(view_, layout.charScale);
  back_->insert(view_);
}

Millis Course::elapsed() const {
  return startTime_ ? services().clock.now() - *startTime_ : 0ms;
}

void Course::listObjectsForDemo() {
  if (params_.skipDemo) return;

  // Everything but the groups on the way down to the character.
  ObjList& list = objListOf(*group_);
  // Climbs from the character through `back_`, the playfield and the camera to the sport's group,
  // and lists the siblings at each level. Hiding one of those ancestors would hide the character
  // too.
  for (const Node* kept = &view_; kept != group_.get(); kept = kept->parent()) {
    list.addChildrenOf(*kept->parent(), kept);
  }
}

void Course::reset(bool firstTime) {
  phase_ = Phase::waiting;
  startTime_.reset();
  weightStepsDone_ = 0;
  params_.helpHand.stopHelp({.reset = true, .keepInGroup = true});
  timeText_.setTime(0ms);
  timeText_.clearFlash();
  // On the first start the strips are still as they were built.
  if (!firstTime) strips_.reset();
  view_.x = params_.skipDemo ? waitingX() : 0;
}

void Course::moveToStart() {
  view_.x = waitingX();
  camera_->snapWhenFocused = true;
}

void Course::go(Callback<> receiver) {
  params_.control.setReceiver(std::move(receiver));
  params_.control.setActive(true);
  phase_ = Phase::playing;
  startTime_ = services().clock.now();
  camera_->snapWhenFocused = false;
}

bool Course::showTime() {
  const Millis time = elapsed();
  // Compares the displayed strings, so it can be called on every frame and answers true only when
  // the text changes.
  if (timeText_.text().text() == getTimeDisplay(time)) return false;
  timeText_.setTime(time);
  return true;
}

void Course::finish(int stars) {
  phase_ = Phase::finished;
  // The clock itself is not stopped, so the performance has to be read here.
  params_.sportComplete({.stars = stars, .performance = elapsed()});
  stars > 0 ? doExprForSuccess(view_) : doExprForFail(view_);
}

void Course::loseWeightIfDue() {
  // With the lines at 0 and 16000, the first step is due at 1000 and the sixteenth at the finish.
  // A call takes one step at most, so a leap over two marks is made up for by the next call.
  const double share = (weightStepsDone_ + 1.0) / weightSteps;
  if (view_.x < std::lerp(startLineX(), finishLineX(), share)) return;

  ++weightStepsDone_;
  params_.loseWeight(weightPerStep);
}

void Course::followCharacter() {
  focus_->setPosition({view_.x, layout_.cameraYMax ? view_.y : 0});
  focus_->cameraFocus(*camera_);
}

void Course::jumpCamera() {
  // Snapping is on just for this one focus change, and afterwards the camera glides again.
  camera_->snapWhenFocused = true;
  followCharacter();
  camera_->snapWhenFocused = false;
}

void Course::initShadow(ShadowParams shadow, double y) {
  shadow.visibleOnDemo = true;
  shadow.group = back_.get();
  shadow.x = shadow.y = 0;
  view_.shadow().resetShadow();  // A jump that was cut short has left it faint.
  view_.shadow().initShadow(shadow);
  view_.shadow().inside().y = y;
}

DistanceSportFuncs Course::moodFuncs() {
  const auto callHungryPopup = [this](const Callback<>& onDone) {
    // The phase is tested first, so nobody is asked for food outside the race.
    return playing() && askForFood(params_, view_, onDone);
  };
  return {
      .allowDefaults = {life_, [this] { return playing(); }},
      .charIsAfterDist = {life_, [this](double ratio) { return view_.x >= ratio * finishLineX(); }},
      .getTimeFromStart = {life_, [this] { return elapsed(); }},
      .callHungryPopup = {life_, callHungryPopup}};
}

CurAnim* startMotion(CharView& view, Motion motion, const MotionParams& params) {
  // The clip is recognised by comparison: if the current one is the same as before, the motion has
  // started none.
  const CurAnim* before = view.curAnim();
  motion(view, params);
  return view.curAnim() == before ? nullptr : view.curAnim();
}

}  // namespace jumblix::sports
