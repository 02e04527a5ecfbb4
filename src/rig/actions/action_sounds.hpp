#pragma once

#include <memory>
#include <string_view>

#include "platform/core/callback.hpp"

namespace jumblix {

class SoundTable;
struct Platform;

/// A room's sound table as it is lent to the character's actions, with the bags from which they
/// draw their variants. Make one beside the table and pass it to every call: copies share the bags.
class ActionSounds {
public:
  /// Silence.
  ActionSounds() = default;
  /// `owner` must not outlive the table. Once it is gone, actions that still run are silent.
  ActionSounds(const Platform& platform, Owner owner, SoundTable& table);

  explicit operator bool() const { return static_cast<bool>(play_); }

  void play(std::string_view id) const { play_(id); }
  /// "footstep1" to "footstep4".
  void playFootstep() const;
  /// "hit1" to "hit4".
  void playSkateHit() const;
  /// "hit1" or "hit2".
  void playSnowHit() const;

private:
  struct Bags;

  Callback<void(std::string_view)> play_;
  std::shared_ptr<Bags> bags_;
};

}  // namespace jumblix
