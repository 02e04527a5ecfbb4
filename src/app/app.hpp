#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/platform.hpp"

namespace jumblix {

struct Modules;

/// Where the game stands, for those who only look. A field is empty where there is no such thing.
struct AppState {
  std::optional<std::string> room;
  std::optional<std::string> sport;
  std::optional<int> character;
  // Of the character's active view.
  std::optional<std::string> clip;
  std::optional<int> clipFrame;
  std::optional<std::string> face;
  std::optional<Point> position;
};

/// The files that the game saves in its documents folder: a start finishes the saves that a stop
/// interrupted of these alone.
std::vector<std::string> saveNames();

/// The whole game on a platform: the one place that knows every module and wires them together.
class App {
public:
  /// Launches the game.
  explicit App(const Platform& platform);
  ~App();

  AppState state() const;

private:
  std::unique_ptr<Modules> modules_;
};

}  // namespace jumblix
