#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/app.hpp"
#include "platform/display/node.hpp"
#include "platform/host/driver.hpp"

namespace jumblix {

/// What is alive at a moment. After a round trip through the game it must be what it was before.
struct Counts {
  int nodes = 0;
  int timers = 0;
  int tweens = 0;
  int listeners = 0;
  int bodies = 0;
  int sounds = 0;
  std::size_t textureBytes = 0;

  bool operator==(const Counts&) const = default;
};

/// The whole game, driven as a child drives it, by touches. Otherwise it only looks.
class Player : public Driver {
public:
  explicit Player(RuntimeOptions options = headlessOptions());
  /// Raises the exit event, unless the game has ended.
  ~Player();

  AppState state() const { return app_.state(); }
  Counts counts() const;

  /// Every node, in drawing order.
  std::vector<const Node*> nodes() const;
  /// The shown nodes of that name, sheet frame, text or image (its path, or the end of it).
  std::vector<const Node*> findAll(std::string_view what) const;
  /// The frontmost of them, or null.
  const Node* find(std::string_view what) const;

  /// Steps until the condition holds. False when `limit` passes first.
  bool stepUntil(const std::function<bool()>& condition, Millis limit = 20s);

private:
  App app_{platform};
};

}  // namespace jumblix
