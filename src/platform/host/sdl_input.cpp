/*
 * Takes SDL events one at a time from the window's loop and sorts them by kind. handle() first
 * stores the window's size and the game time of the event, which the later steps read, so it has
 * to run before the rest. Mouse and touch screen meet in post(), which turns a place in the window
 * into one in the picture through toContent() and queues it with the touch router. Wheel turns use
 * the same conversion, while keys and changes of the window go to the runtime, the router or the
 * exposed flag.
 */
#include "platform/host/sdl_input.hpp"

#include <SDL_events.h>

#include "platform/input/touch_router.hpp"
#include "platform/runtime.hpp"

namespace jumblix {
namespace {

// Fingers on a touch screen are numbered from 1 up, so the mouse cannot be mistaken for one.
constexpr FingerID mouseFinger = 0;

// SDL names a whole pixel; the half moves the point to its middle, so that pixel 10 becomes 10.5.
template <class MouseEvent>
Point pointOf(const MouseEvent& event) {
  return {event.x + 0.5, event.y + 0.5};
}

}  // namespace

void SdlInput::handle(const SDL_Event& event, PixelSize window, Millis sinceLastFrame) {
  window_ = {static_cast<double>(window.width), static_cast<double>(window.height)};
  // The game clock stands still between frames. An event 12 ms after a frame at 1000 is stamped
  // 1012, which keeps the speed of a drag true.
  time_ = runtime_.platform().clock.now() + sinceLastFrame;

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return onMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                     event.button.which, pointOf(event.button));
    // Sent with no button down as well; the router drops moves of a finger that is not pressed.
    case SDL_MOUSEMOTION:
      return onMouse(TouchPhase::moved, event.motion.which, pointOf(event.motion));
    case SDL_MOUSEWHEEL: return onWheel(event.wheel);
    case SDL_FINGERDOWN: return onFinger(TouchPhase::began, event.tfinger);
    case SDL_FINGERMOTION: return onFinger(TouchPhase::moved, event.tfinger);
    case SDL_FINGERUP: return onFinger(TouchPhase::ended, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return onKey(event.key);
    case SDL_WINDOWEVENT: return onWindow(event.window);
    case SDL_QUIT: return runtime_.exit();  // Also SIGINT and SIGTERM.
    default: return;
  }
}

void SdlInput::onMouse(TouchPhase phase, std::uint32_t device, Point at) {
  // A mouse event that SDL made out of a touch is left out, or one touch would count twice.
  if (device != SDL_TOUCH_MOUSEID) post(phase, mouseFinger, at);
}

void SdlInput::onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  const std::pair<std::int64_t, std::int64_t> key{event.touchId, event.fingerId};
  // A finger keeps its number until it lifts, and its next press gets a new one. Moves and lifts
  // without a known press are dropped below.
  if (phase == TouchPhase::began && !fingers_.contains(key)) fingers_[key] = ++lastFinger_;

  const auto finger = fingers_.find(key);
  if (finger == fingers_.end()) return;
  // SDL gives touches as shares of the window: 0.25 in a window 800 wide is 200.
  post(phase, finger->second, {event.x * window_.width, event.y * window_.height});
  if (phase == TouchPhase::ended) fingers_.erase(finger);
}

void SdlInput::onWheel(const SDL_MouseWheelEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID || event.y == 0) return;
  const auto point = toContent({event.mouseX + 0.5, event.mouseY + 0.5});
  // A flipped wheel reports its turns with the sign reversed, so -2 becomes 2 again.
  const int notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
  if (point && point->inPicture) runtime_.platform().touches.postWheel(point->at, notches);
}

void SdlInput::onKey(const SDL_KeyboardEvent& event) {
  // A key held down counts as one press.
  if (event.repeat != 0) return;
  const SDL_Keycode code = event.keysym.sym;
  runtime_.postKey(
      {.key = code == SDLK_BACKSPACE ? KeyEvent::Key::backspace
              : code == SDLK_ESCAPE  ? KeyEvent::Key::escape
              : code == SDLK_AC_BACK ? KeyEvent::Key::back
                                     : KeyEvent::Key::other,
       .phase = event.type == SDL_KEYDOWN ? KeyEvent::Phase::down : KeyEvent::Phase::up});
}

void SdlInput::onWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return runtime_.suspend();
    // The lift may go unseen once another window has the focus, so nothing is left pressed.
    case SDL_WINDOWEVENT_FOCUS_LOST: return runtime_.platform().touches.cancelAll();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: runtime_.resume(); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; return;
    default: return;
  }
}

// A press outside the picture is refused, but moves and lifts there pass with their place held to
// the edge, so a drag that leaves the picture can still end.
void SdlInput::post(TouchPhase phase, FingerID finger, Point inWindow) {
  const auto point = toContent(inWindow);
  // A mouse can leave the picture, as no finger can leave a tablet.
  if (!point || (phase == TouchPhase::began && !point->inPicture)) return;
  runtime_.platform().touches.post(phase, finger, point->at, time_);
}

std::optional<SdlInput::ContentPoint> SdlInput::toContent(Point inWindow) const {
  const Rect visible = runtime_.platform().device.visibleArea();
  // The smaller ratio fits the whole picture in, centred between bars. An area of 400 by 300 in a
  // window of 1000 by 600 gets scale 2, and so bars 100 wide at the left and right.
  const double scale = std::min(window_.width / visible.width(), window_.height / visible.height());
  if (!(scale > 0)) return std::nullopt;
  const Point fromCentre = inWindow - Point{window_.width / 2, window_.height / 2};
  const Point at = visible.centre() + fromCentre / scale;
  return ContentPoint{.at = {std::clamp(at.x, visible.left, visible.right),
                             std::clamp(at.y, visible.top, visible.bottom)},
                      .inPicture = visible.contains(at)};
}

}  // namespace jumblix
