/*
 * Leads a sport from its creation to its start by running the curtain, the countdown and the sport
 * sounds in step. onCreateSport comes first, since it closes the curtain and stores the delay and
 * whistle callback that later steps use. A demonstration then plays on a rescaled scene, and
 * prepareToStart covers it, puts the scene back and lifts the curtain for the countdown. Each step
 * is started by the end of the fade before it. While loaderHideCurrentSport is at work, calls to
 * start a demonstration or the sport are ignored.
 */
#include "sports/kit/sport_kit.hpp"

#include "characters/sport_poses.hpp"
#include "foundation/log.hpp"
#include "foundation/services.hpp"
#include "platform/time/timers.hpp"
#include "rig/character.hpp"
#include "sports/kit/apply_pose.hpp"
#include "sports/kit/obj_list.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix::sports {
namespace {

constexpr Millis curtainFade = 240ms;
constexpr Millis waitAfterDemo = 500ms;
constexpr Millis switchFade = 160ms;
/// Lets the opaque curtain reach the screen before anything changes behind it.
constexpr Millis settleTime = 5ms;

}  // namespace

SportKit::SportKit(const Services& services, Group& room, CharacterModule& characters,
                   bool skipDemo)
    : services_(services),
      CH_(characters),
      skipDemo_(skipDemo),
      curtain_(services, room),
      countdown_(services) {}

void SportKit::onCreateSport(const CreateSportParams& params) {
  CH_.setSportSoundsAllowed(false);
  afterDemoDelay_ = params.sport.afterDemoDelay;
  showWhistle_ = params.showWhistle;
  applySportPose(params.character.getActive(), sportPose(params.character.id(), params.sport.id));

  curtain_.bringBelowBar();
  curtain_.setOpaque(true);
  curtain_.enableStopDemo(false);
  // A tap counts as an interruption, so prepareToStart covers the scene at once and not after 500
  // ms.
  curtain_.onStopDemo = {life_, [prepare = params.sportPrepareToStart] { prepare(true); }};
}

void SportKit::onStartDemo(Group& group, const DemoParams& demoParams) {
  // A lift now would replace the fade that is covering the scene for the change.
  if (isHidingCurSport_) return;

  CH_.setSportSoundsAllowed(false);
  curtain_.bringBelowBar();
  // Taps can end the demonstration only once the curtain has fully lifted.
  curtain_.lift(settleTime, curtainFade, {life_, [this] { curtain_.enableStopDemo(true); }});

  if (auto* objList = group.attached<ObjList>()) {
    objList->hideForDemo();
  } else {
    mOut(services_,
         "WARNING: in sports_common/onStartDemo objList is nil. All scene objects will be visible "
         "during demo.");
  }
  group.setScale(demoParams.sc);
  // With sc at 0.5 the default keeps the scene centred: its middle lands at halfW * 0.5 + 0.5 *
  // halfW, which is halfW.
  group.setPosition(
      {demoParams.x.value_or(halfW * demoParams.sc), demoParams.y.value_or(halfH * demoParams.sc)});
}

void SportKit::prepareToStart(Group& group, const PrepareParams& params) {
  if (isHidingCurSport_) return;

  curtain_.bringBelowBar();
  curtain_.enableStopDemo(false);
  // This way passes over setSceneNormal, so onAfterHideDemo is not called, and the scale, position
  // and hidden objects are left alone.
  if (skipDemo_) return liftAndCountDown(group, params);

  // The curtain's fades end with the kit, so the owner to name is the sport's group.
  curtain_.cover(params.demoInterrupted ? 0ms : waitAfterDemo, curtainFade,
                 {group, [this, &group, params] { setSceneNormal(group, params); }});
}

// Runs once the curtain is opaque, so the jump in size and the returning objects are not seen.
void SportKit::setSceneNormal(Group& group, const PrepareParams& params) {
  group.setScale(1);
  group.setPosition({});
  // Restoring comes before onAfterHideDemo, so that what the sport shows or hides there is not
  // overwritten.
  if (auto* objList = group.attached<ObjList>()) objList->restore();
  params.onAfterHideDemo(params.demoInterrupted);
  liftAndCountDown(group, params);
}

void SportKit::liftAndCountDown(Group& group, const PrepareParams& params) {
  curtain_.lift(std::max(afterDemoDelay_, Millis{1}), curtainFade,
                {group, [this, &group, params] { runCountDown(group, params); }});
}

void SportKit::runCountDown(Group& group, const PrepareParams& params) {
  // The hooks run later than this call, so they hold copies of what they need from params.
  const auto showWhistle = [this, place = params.whistle](Millis delay) {
    showWhistle_(delay, place);
  };
  const auto go = [this, onFinishCountDown = params.onFinishCountDown] {
    onFinishCountDown();
    curtain_.setOpaque(false);
  };
  countdown_.run(group, {.showWhistle = {life_, showWhistle}, .onGo = {life_, go}});
  // The sounds have been off since onCreateSport and come back with the start of the countdown,
  // not with "GO".
  CH_.setSportSoundsAllowed(true);
}

void SportKit::loaderHideCurrentSport(NextSport next, const Callback<>& callBack) {
  // Stopping the countdown ends its timer and hides its text, but a whistle already under way or
  // waiting for its delay needs its own call.
  countdown_.stopWhistle();
  countdown_.stop();
  isHidingCurSport_ = true;
  curtain_.bringBelowBar();
  curtain_.enableStopDemo(false);

  // The flag is cleared before the callback, because the next sport may start from there and its
  // calls would be ignored. The curtain is reordered after it, to cover what the callback has
  // added to the room.
  const Callback<> finish{life_, [this, callBack] {
                            isHidingCurSport_ = false;
                            callBack();
                            curtain_.bringBelowBar();
                          }};
  const auto onCovered = [this, next, finish] {
    services_.timers.after(settleTime, life_, [this, next, finish] {
      // Only a change to another sport brings up the loading video; otherwise the callback follows
      // directly.
      next == NextSport::other ? curtain_.showLoadIcon(finish) : finish();
    });
  };
  curtain_.cover(0ms, switchFade, {life_, onCovered});
}

void SportKit::destroyCurrentSport() {
  countdown_.stop();
  curtain_.enableStopDemo(false);
  // This callback holds the sport's own sportPrepareToStart, so it is dropped with the sport.
  curtain_.onStopDemo = {};
}

}  // namespace jumblix::sports
