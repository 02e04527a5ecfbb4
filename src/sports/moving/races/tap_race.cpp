/*
 * Leads a race from its demonstration through the countdown to the finish line, and calls the
 * hooks of the derived class on the way. start() resets everything and sets up the frame step,
 * which ends the demonstration near the start line by calling prepareToStart(). After the
 * countdown the course goes live: taps enter the history, and each frame updates the time, the
 * reminders and the finish check. The derived class reads the rhythm through averageInterval() and
 * moves the character itself.
 */
#include "sports/moving/races/tap_race.hpp"

#include "foundation/services.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/timers.hpp"
#include "shell/help_hand.hpp"
#include "sports/kit/rating.hpp"
#include "sports/kit/sport_kit.hpp"
#include "sports/moving/course/park.hpp"
#include "sports/moving/frame_step.hpp"

namespace jumblix::sports {
namespace {

constexpr StarThresholds averageSpeeds{400, 800, 1200};  // Units a second.
constexpr double demoEndsBeforeStartLine = 900;
constexpr Millis pruneInterval = 500ms;
constexpr int framesUntilReminder = 120;
constexpr int remindersUntilHelp = 2;
constexpr Millis patienceAfterGo = 2000ms;
constexpr WhistlePlace whistle{.sc = 0.8, .y = -300};

CourseLayout layoutOf(const RaceConfig& config, bool skipDemo) {
  // With a demoLength of 6000 and a length of 52000 the lines lie at 6000 and 58000, without a
  // demonstration at 0 and 52000. The distance to race is the same.
  const double startLineX = skipDemo ? 0 : config.demoLength;
  return {.startLineX = startLineX,
          .finishLineX = startLineX + config.length,
          .parallax = parkParallax,
          .mainVL = parkMainLayer,
          .cameraDamping = config.cameraDamping};
}

}  // namespace

TapRace::TapRace(const SportParams& params, const RaceConfig& config)
    : course_(params, layoutOf(config, params.skipDemo)),
      config_(config),
      funcs_(course_.moodFuncs()),
      frameListener_(params.services.frames) {
  // These callbacks reach pure virtual methods, so they must not be invoked before the derived
  // class has been constructed.
  funcs_.charHasStopped = {life_, [this] { return hasStopped(); }};
  funcs_.charGoesFasterThan = {life_, [this](double ratio) { return goesFasterThan(ratio); }};

  buildPark(course_, config.runOutScreens * params.services.screen.screenW);
  course_.initShadow(config.shadow, config.charY + config.shadowOffset.y);
  course_.listObjectsForDemo();
}

void TapRace::start(bool firstTime) {
  course_.reset(firstTime);
  view_.y = config_.charY;
  taps_.clear();
  // A race that is started again before its finish line still has this timer running.
  pruneTimer_.cancel();
  reminder_ = {};
  onReset();
  resetCamera();
  lookAround();

  if (course_.params().skipDemo) {
    prepareToStart(false);
  } else {
    course_.params().SPC.onStartDemo(course_.group());
    course_.startDemo();
    startHelp(demonstration());
  }
  stepAfterClips(frameListener_, life_, [this] { onRaceFrame(); });
}

void TapRace::prepareToStart(bool demoInterrupted) {
  // Comes first, because onRaceFrame() would otherwise find the demonstration still on at the next
  // frame and call this method again.
  course_.endDemo();
  const auto afterHideDemo = [this](bool /*interrupted*/) {
    // The character has to be at the start before the hook runs, since the hook may jump the
    // camera there.
    course_.moveToStart();
    onAfterHideDemo();
  };
  course_.params().SPC.prepareToStart(
      course_.group(), {.whistle = whistle,
                        .demoInterrupted = demoInterrupted,
                        .onAfterHideDemo = {life_, afterHideDemo},
                        .onFinishCountDown = {life_, [this] { onFinishCountDown(); }}});
}

void TapRace::onFinishCountDown() {
  const Services& services = course_.services();
  course_.go({life_, [this] { receiveTap(); }});
  // Stars are given for the distance from here, so the way covered in the demonstration does not
  // count.
  startX_ = view_.x;
  pruneTimer_.replaceWith(services.timers.every(
      pruneInterval, life_, [this, &services] { taps_.prune(services.clock.now()); }));
  onGo();
  doExprOnDistanceSports(view_, funcs_, {.reason = MoodReason::startSport});
  lookAround();
}

void TapRace::receiveTap() {
  if (!course_.playing()) return;

  // Added before onTap(), so that a run started by this tap already has it in the history when its
  // first check comes.
  taps_.add(course_.services().clock.now());
  onTap();
  course_.timeText().clearFlash();
  reminder_ = {};
  course_.params().helpHand.stopHelp({.reset = true, .keepInGroup = true});
}

void TapRace::onRaceFrame() {
  course_.followCharacter();
  onFrame();
  if (course_.playing()) {
    // For a start line at 6000 the demonstration ends once the character reaches 5100.
    playFrame();
  } else if (course_.inDemo() && view_.x >= course_.startLineX() - demoEndsBeforeStartLine) {
    prepareToStart(false);
  }
  // Set after onFrame(), which may have moved the character in this very frame.
  view_.shadow().inside().x = view_.x + view_.parts.inside->x + config_.shadowOffset.x;
  course_.strips().update();
}

void TapRace::playFrame() {
  // The reminder waits for the next second, so that it is the new time that shows red.
  const bool ticked = course_.showTime();
  // The count stands left of the && so that it goes up in every frame, not only in those where the
  // time ticks.
  if (++reminder_.framesSinceTap >= framesUntilReminder && ticked) remind();
  course_.timeText().step();

  if (course_.atFinishLine()) {
    pruneTimer_.cancel();
    // For example, 52000 units in 50 seconds are 1040 a second, which lies between the second and
    // the third threshold.
    course_.finish(calculateStars(averageSpeeds, (view_.x - startX_) / (course_.elapsed() / 1s)));
  }
  course_.loseWeightIfDue();
}

void TapRace::remind() {
  course_.timeText().flash(TextColor::red);
  reminder_.framesSinceTap = 0;
  // The first reminder only flashes the time, the second also brings the help hand. A count beyond
  // two does not start the hand again, and once its loops begin the count returns to 0.
  if (++reminder_.inARow != remindersUntilHelp) return;

  const Callback<> countAnew{life_, [this] { reminder_.inARow = 0; }};
  startHelp({.firstDelay = 500ms, .delay = 100ms, .loops = 10, .onLoopsStart = countAnew});
}

void TapRace::startHelp(HelpParams help) {
  // Place and group are set here for both the demonstration and the reminder, over whatever the
  // caller has put in.
  help.x = halfW + 550;
  help.y = halfH;
  help.group = course_.group();
  course_.params().helpHand.startHelp(std::move(help));
}

void TapRace::lookAround() {
  lookWhileRunning(view_, {life_, [this] { return isMoving(); }});
}

std::optional<Millis> TapRace::averageInterval() const {
  return taps_.averageInterval(course_.services().clock.now());
}

void TapRace::resetCamera() {
  course_.lookAhead({.x = config_.restingLookAhead});
  course_.jumpCamera();
}

void TapRace::showMood(Expr expr, MoodReason reason) {
  doExprOnDistanceSports(view_, funcs_, {.expr = expr, .del = 1ms, .reason = reason});
}

void TapRace::showJustStarted() {
  // Only a plain or bored face changes, so a stronger mood that is already showing stays.
  if (isAnyOf(view_.face().getSeq(), Expr::simpleNoIris, Expr::bored)) {
    showMood(Expr::excited, MoodReason::justStarted);
  }
}

void TapRace::showJustStopped() {
  // The derived classes also report stops outside a race and right after the go. Neither makes him
  // look bored, and a face that is busy with something else is left alone.
  if (course_.playing() && course_.elapsed() > patienceAfterGo && view_.face().atRest()) {
    showMood(Expr::bored, MoodReason::justStopped);
  }
}

}  // namespace jumblix::sports
