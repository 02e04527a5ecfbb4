#pragma once

#include <variant>

#include "platform/core/callback.hpp"
#include "platform/core/time.hpp"

namespace jumblix {
class CharacterData;
class CharacterModule;
class Group;
class HelpHand;
class ParentChar;
struct Services;
struct SportRecord;
}  // namespace jumblix

namespace jumblix::sports {

class GymProps;
class InputCatcher;
class PerformanceText;
class SportKit;

struct Reps {
  int good = 0;
  int total = 0;
};

struct SportResult {
  int stars = 0;
  /// The time from "GO" to the finish, or the repetitions.
  std::variant<Millis, Reps> performance;
};

/// What the room lends to a sport. All of it outlasts the sport, which keeps a copy.
struct SportParams {
  const Services& services;
  const SportRecord& sport;
  Group& group;  ///< The room's. The sport builds in a group of its own inside it.
  InputCatcher& control;
  ParentChar& character;
  CharacterModule& CH;
  CharacterData& characterData;
  SportKit& SPC;
  GymProps& gymProps;
  HelpHand& helpHand;
  bool skipDemo = false;
  bool isCharHungry = false;  ///< When the sport was loaded.

  Callback<void(const SportResult&)> sportComplete;  ///< Once, at the end of a run.
  Callback<> updateScale;
  /// Asks for the hunger balloon and answers whether it shows. Only then is `onDone` called.
  Callback<bool(Callback<> onDone)> hungryPopUpVisible;

  /// After each unit of exercise: takes the weight off and moves the scale.
  void loseWeight(double amount) const;
};

/// One sport, made for one load. Its constructor builds the scene, makes a view active and starts
/// nothing. When it is deleted the room has already taken back the views, their shadows, the gym
/// props and the help hand; what the sport has put inside the character it must remove itself.
class SportModule {
public:
  virtual ~SportModule() = default;

  /// After the load, and again for each replay: resets all, then begins the demonstration or, with
  /// skipDemo, prepares at once.
  virtual void start(bool firstTime) = 0;
  /// Ends the demonstration and has the kit count down. The kit calls it with true on a tap.
  virtual void prepareToStart(bool demoInterrupted) = 0;
  /// The room hides it while the sport bar is open.
  virtual PerformanceText& getPerformanceText() = 0;
};

}  // namespace jumblix::sports
