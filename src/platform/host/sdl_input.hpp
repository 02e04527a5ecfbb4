#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/device/device_profile.hpp"
#include "platform/input/touch.hpp"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseWheelEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace jumblix {

class Runtime;

/// Turns a window's events into touches, wheel turns, keys and app events.
class SdlInput {
public:
  explicit SdlInput(Runtime& runtime) : runtime_(runtime) {}

  /// `sinceLastFrame` tells when it happened.
  void handle(const SDL_Event& event, PixelSize window, Millis sinceLastFrame);
  /// Whether the window has lost its picture since the last call.
  bool takeExposed() { return std::exchange(exposed_, false); }

private:
  void onMouse(TouchPhase phase, std::uint32_t device, Point at);
  void onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
  void onWheel(const SDL_MouseWheelEvent& event);
  void onKey(const SDL_KeyboardEvent& event);
  void onWindow(const SDL_WindowEvent& event);
  void post(TouchPhase phase, FingerID finger, Point inWindow);
  struct ContentPoint {
    Point at;  ///< Kept within the picture.
    bool inPicture;
  };
  /// Nothing while the window has no size.
  std::optional<ContentPoint> toContent(Point inWindow) const;

  Runtime& runtime_;
  Size window_;
  Millis time_{};
  /// By touch screen and finger.
  std::map<std::pair<std::int64_t, std::int64_t>, FingerID> fingers_;
  FingerID lastFinger_ = 0;
  bool exposed_ = true;
};

}  // namespace jumblix
