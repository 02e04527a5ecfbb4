#pragma once

#include "foundation/sounds/sound_table.hpp"
#include "platform/display/text.hpp"

namespace jumblix::sports {

struct CountdownHooks {
  Callback<void(Millis delay)> showWhistle;  ///< At "1".
  Callback<> onGo;
};

/// "3", "2", "1", "GO", with their beeps and the whistle.
class Countdown {
public:
  explicit Countdown(const Services& services);

  /// The text is made in the group of the first run, and lasts as long as that group.
  void run(Group& group, CountdownHooks hooks);
  void stop();
  void stopWhistle() { sounds_.stopSound("whistle"); }

private:
  void scheduleStep(std::size_t index, Millis delay);
  void step(std::size_t index);
  void show(std::string_view words);

  const Services& services_;
  SoundTable sounds_;
  Handle<Group> group_;
  Handle<Text> text_;
  CountdownHooks hooks_;
  Task timer_;
  Lifetime life_;
};

}  // namespace jumblix::sports
