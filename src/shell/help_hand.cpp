/*
 * Plays demonstrations of a gesture as a chain of timed steps. startHelp starts or schedules run,
 * which places the group and calls the opening hooks; showGesture moves the hand, stayThen waits,
 * and endRun fades it and schedules the next run. Timers and moves are tied to demo_, so renewing
 * it in startHelp or stopHelp breaks the chain wherever it stands. The clean-up after a fade is
 * tied to life_ instead, so it still runs after a stop without reset.
 */
#include "shell/help_hand.hpp"

#include "platform/display/image.hpp"
#include "platform/particles/emitter.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/tweens.hpp"
#include "shell/help_trail.hpp"

namespace jumblix {
namespace {

constexpr Millis fadeTime = 100ms;
constexpr Millis stayAfterTap = 400ms;
constexpr Millis stayAfterSwipe = 200ms;
constexpr double longMove = 500;
constexpr Millis longMoveTime = 300ms;

/// From the start of a swipe to its end.
Point swipeOf(const HelpParams& params) {
  // An end point given on one axis keeps the start on the other: x 100, y 50 and finX 300 give
  // {200, 0}.
  if (params.finX || params.finY) {
    return {params.finX.value_or(params.x) - params.x, params.finY.value_or(params.y) - params.y};
  }
  switch (params.subType) {
    case SwipeDirection::right: return {params.dist, 0};
    case SwipeDirection::left: return {-params.dist, 0};
    case SwipeDirection::down: return {0, params.dist};
    case SwipeDirection::up: break;
  }
  return {0, -params.dist};
}

}  // namespace

Image& getHandGraphic(Group& parent) {
  auto& hand = parent.add<Image>("zImages/help_hand.png", Size{142, 204});
  hand.setAnchor(0.38, 0.1);
  return hand;
}

HelpHand::HelpHand(Group& home, bool enabled)
    : platform_(home.platform()), home_(home), enabled_(enabled) {
  build();
}

HelpHand::~HelpHand() = default;

void HelpHand::build() {
  group_ = home_->addGroup("helpHand");
  group_->alpha = 0;
  burst_ = group_->add<Emitter>("zImages/js_help_tap.json");
  trail_ = group_->add<HelpTrail>();
  hand_ = getHandGraphic(*group_);
  stopEffects();
}

void HelpHand::startHelp(HelpParams params) {
  if (!enabled_) return;
  // Comes before params_ changes, so that no step of the old demonstration meets the new values.
  demo_.renew();
  params_ = std::move(params);
  curLoop_ = 0;

  const HelpParams defaults;
  if (params_.firstDelay < 0ms) params_.firstDelay = defaults.firstDelay;
  if (params_.delay < 0ms) params_.delay = defaults.delay;

  const Millis wait = params_.firstDelayAsNormal ? params_.delay : params_.firstDelay;
  if (params_.loops == 0) {
    fadeOut();
  } else if (wait > 0ms) {
    fadeOut();
    schedule(wait, [this] { run(); });
  } else {
    run();
  }
}

void HelpHand::stopHelp(const StopHelpParams& params) {
  // Without a stopType the current type is compared with itself, so any demonstration is stopped.
  if (!params.reset && params.stopType.value_or(params_.type) != params_.type) return;
  demo_.renew();
  if (!params.reset) return fadeOut();

  // A fade still under way would go on changing alpha after it is set to 0 below.
  group_->transitions.cancelAll();
  stopEffects();
  if (!params.keepInGroup) home_->insert(*group_);
  group_->alpha = 0;
}

Point HelpHand::getHelpHandPosition(HandPoint point) const {
  if (point == HandPoint::out) return group_->position();
  if (point == HandPoint::in) return hand_->position();
  return group_->position() + hand_->position();
}

void HelpHand::run() {
  // An empty handle means that no group was asked for. One that was set and no longer resolves
  // means the group is gone, and the series ends here.
  const bool groupIsGone = params_.group != Handle<Group>() && !params_.group;
  if (groupIsGone) return;
  // The hand goes with any group that is removed while it is shown there.
  if (!group_) build();
  if (params_.group) params_.group->insert(*group_);
  group_->toFront();
  group_->setPosition({params_.x, params_.y});
  hand_->setPosition({});
  stopEffects();

  // A hook that stops the hand, or starts another demonstration, ends this one.
  const Owner demo = demo_;
  // An unseen run still counts, calls its hooks and goes through its moves, just without the
  // fade-in.
  const bool seen = !params_.showOnCondition || params_.showOnCondition();
  if (!demo.alive()) return;
  if (seen) {
    group_->transitions.hold(Slot::alpha,
                             platform_.tweens.to(*group_, {.alpha = 1}, {.time = fadeTime}));
  }
  if (++curLoop_ == 1) params_.onLoopsStart();
  if (demo.alive()) params_.onLoopStart(curLoop_);
  if (demo.alive()) showGesture();
}

void HelpHand::showGesture() {
  const Step finish = [this] { stayThen([this] { endRun(); }); };
  const Point across{params_.distX, 0};
  const Point down{0, params_.distY};

  switch (params_.type) {
    case Gesture::tap:
      burst_->start();
      burst_->visible = true;
      return finish();
    case Gesture::swipe: {
      const Point swipe = swipeOf(params_);
      trail_->start(*hand_, swipe);
      return moveHand(swipe, moveTime(swipe), finish);
    }
    case Gesture::swipeXReturn: return swipeOutAndBack(across, finish);
    case Gesture::swipeYReturn: return swipeOutAndBack(down, finish);
    // The second swipe starts where the first one ended, not at the start point: with distY 500
    // that is {0, -500}.
    case Gesture::swipeSling:
      return swipeOutAndBack(down, [this, across, finish] {
        stayThen([this, across, finish] { swipeOutAndBack(across, finish); });
      });
  }
}

// The way back is twice as long but gets the time of the way out, so it runs at double speed. A
// reach of {0, 500} goes to 500, waits, and ends at -500.
void HelpHand::swipeOutAndBack(Point reach, Step then) {
  const Step back = [this, reach, then = std::move(then)] {
    moveHand(reach * -2, moveTime(reach), then);
  };
  moveHand(reach, moveTime(reach), [this, back] { schedule(params_.intermStayDur, back); });
}

void HelpHand::moveHand(Point by, Millis time, Step then) {
  const Point from = hand_->position();
  platform_.tweens.drive(demo_, {.time = time, .onComplete = {demo_, std::move(then)}},
                         [this, from, by](double share) { hand_->setPosition(from + by * share); });
}

// Grows with the length up to 500 and is level from there: 250 gives 150 ms, while 500 and 1000
// both give 300 ms at a durRatio of 1.
Millis HelpHand::moveTime(Point by) const {
  const double share = std::min(by.length(), longMove) / longMove;
  return params_.dur.value_or(longMoveTime * share * params_.durRatio);
}

void HelpHand::stayThen(Step next) {
  const Millis usual = params_.type == Gesture::tap ? stayAfterTap : stayAfterSwipe;
  schedule(params_.stayDur.value_or(usual), std::move(next));
}

void HelpHand::endRun() {
  fadeOut();
  // endless is -1 and curLoop_ is at least 1 here, so the two never meet. With loops 3, onLoop
  // follows runs 1 and 2, and onLoopsEnd follows run 3.
  if (curLoop_ == params_.loops) return params_.onLoopsEnd();

  const Owner demo = demo_;
  const HelpChange change = params_.onLoop(curLoop_);
  if (!demo.alive()) return;
  if (change.stop) return params_.onLoopsEnd();

  // Written into params_, so a change lasts for later runs until onLoop gives another.
  params_.x = change.x.value_or(params_.x);
  params_.y = change.y.value_or(params_.y);
  params_.delay = change.delay.value_or(params_.delay);
  schedule(params_.delay, [this] { run(); });
}

void HelpHand::fadeOut() {
  const TweenTiming timing{.time = fadeTime, .onComplete = {life_, [this] { stopEffects(); }}};
  group_->transitions.hold(Slot::alpha, platform_.tweens.to(*group_, {.alpha = 0}, timing));
}

void HelpHand::stopEffects() {
  // The group may have been removed with the one it was shown in.
  if (!group_) return;
  burst_->stop();
  burst_->visible = false;
  trail_->stop();
}

void HelpHand::schedule(Millis delay, Step step) {
  platform_.timers.after(delay, demo_, std::move(step));
}

}  // namespace jumblix
