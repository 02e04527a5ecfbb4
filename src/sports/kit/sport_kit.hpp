#pragma once

#include <optional>

#include "sports/kit/countdown.hpp"
#include "sports/kit/loader_curtain.hpp"

namespace jumblix {
class CharacterModule;
class ParentChar;
struct SportRecord;
}  // namespace jumblix

namespace jumblix::sports {

/// Where a sport's group stands during its demonstration.
struct DemoParams {
  double sc = 0.5;
  std::optional<double> x;  ///< Half the content's width times `sc`, unless given.
  std::optional<double> y;
};

/// How the whistling pet fits into a sport's scene.
struct WhistlePlace {
  double sc = 1;
  double y = 0;
};

struct PrepareParams {
  WhistlePlace whistle;
  bool demoInterrupted = false;
  /// After a demonstration, while the curtain covers the scene, which is at full size again.
  Callback<void(bool interrupted)> onAfterHideDemo;
  Callback<> onFinishCountDown;  ///< At "GO".
};

struct CreateSportParams {
  const SportRecord& sport;
  ParentChar& character;
  Callback<void(bool demoInterrupted)> sportPrepareToStart;
  Callback<void(Millis delay, WhistlePlace place)> showWhistle;
};

enum class NextSport { same, other };

/// `SPC`: leads every sport from behind the curtain, through its demonstration, to "GO". The rest
/// of the kit stands beside it (performance_text, rating, obj_list, run_vars) and in scenery/.
class SportKit {
public:
  /// Builds the curtain, opaque, in the room's group.
  SportKit(const Services& services, Group& room, CharacterModule& characters, bool skipDemo);

  // For the sports. Both are ignored while the curtain is falling for a change of sport.

  /// Lifts the curtain on the shrunken group, with its objList hidden.
  void onStartDemo(Group& group, const DemoParams& demoParams = {});
  /// Restores the group behind the curtain, if there was a demonstration, and counts down.
  void prepareToStart(Group& group, const PrepareParams& params);

  // For the room.

  /// Between a sport's constructor and its start: poses the character and covers the scene.
  void onCreateSport(const CreateSportParams& params);
  void loaderHideCurrentSport(NextSport next, const Callback<>& callBack);
  void restartCurrentSport() { countdown_.stop(); }
  void destroyCurrentSport();

private:
  void setSceneNormal(Group& group, const PrepareParams& params);
  void liftAndCountDown(Group& group, const PrepareParams& params);
  void runCountDown(Group& group, const PrepareParams& params);

  const Services& services_;
  CharacterModule& CH_;
  bool skipDemo_;
  LoaderCurtain curtain_;
  Countdown countdown_;
  Callback<void(Millis, WhistlePlace)> showWhistle_;
  Millis afterDemoDelay_{};
  bool isHidingCurSport_ = false;
  Lifetime life_;
};

}  // namespace jumblix::sports
