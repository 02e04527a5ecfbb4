/*
 * Opens an SDL window with an OpenGL ES 3 context and drives a runtime in it. The constructor
 * starts SDL's video, then makes the window, then the context, and each of these needs the one
 * before. run() then loops: it waits for events until the next frame is due, passes them to the
 * input, steps the game once for each due frame and draws at most one picture. What is left of the
 * frame goes to preparing later pictures. While the runtime is suspended, the loop just listens
 * for events.
 */
#include "platform/host/window.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <SDL.h>

#include "platform/host/frame_pacer.hpp"
#include "platform/host/sdl_input.hpp"
#include "platform/render/image_file.hpp"
#include "platform/render/leak_check.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime.hpp"

namespace jumblix {
namespace {

/// How much of the desktop a window takes when no size is asked for.
constexpr double desktopShare = 0.85;

constexpr std::string_view noDisplay = "there is no display to open a window on";

// SDL keeps just its latest error, so the text is copied into the exception before any clean-up
// calls SDL again.
[[noreturn]] void fail(const std::string& what) {
  throw Window::Unavailable(what + " (" + SDL_GetError() + ")");
}

// Keeps SDL running for as long as it lives. The hints come before the start because the choice of
// driver is made there.
class VideoSystem {
public:
  explicit VideoSystem(const std::string& appName) {
    SDL_SetHint(SDL_HINT_APP_NAME, appName.c_str());
    // Left to itself, SDL falls back on its off-screen driver, and the game would run unseen.
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    // Drivers are tried in the order listed, so X11 comes first even in a Wayland session.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    // With these two off, SDL does not report a touch as a mouse event too, nor the reverse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(std::string(noDisplay));
    // SDL_VIDEODRIVER overrides the hint, and may name a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
      // The destructor does not run for a constructor that throws, so SDL is shut down here.
      SDL_Quit();
      throw Window::Unavailable(std::string(noDisplay) + " (SDL_VIDEODRIVER is " +
                                std::string(driver) + ")");
    }
  }
  ~VideoSystem() { SDL_Quit(); }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

PixelSize desktopSize() {
  // These numbers stand where SDL fills in none.
  SDL_Rect bounds{0, 0, 1280, 960};
  SDL_GetDisplayUsableBounds(0, &bounds);
  return {bounds.w, bounds.h};
}

PixelSize displaySize() {
  SDL_DisplayMode mode{};
  return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? PixelSize{mode.w, mode.h} : desktopSize();
}

PixelSize scaled(PixelSize size, double factor) {
  return {static_cast<int>(size.width * factor), static_cast<int>(size.height * factor)};
}

// Keeps the shape between 4:3 and 16:9. Room of 1800 by 900 gives 1600 by 900, and room of 900 by
// 1600 gives 900 by 675.
PixelSize defaultSize() {
  const auto [width, height] = scaled(desktopSize(), desktopShare);
  return {std::min(width, height * 16 / 9), std::min(height, width * 3 / 4)};
}

// One factor for both sides keeps the shape, and the 1.0 keeps a small window from growing. 2000
// by 3000 on a desktop of 1500 by 1500 is halved to 1000 by 1500.
PixelSize fitted(PixelSize size) {
  const PixelSize desktop = desktopSize();
  return scaled(size, std::min({1.0, static_cast<double>(desktop.width) / size.width,
                                static_cast<double>(desktop.height) / size.height}));
}

// Counts from the same start as the time stamps of events, so that run() can compare the two.
Millis realTime() {
  return Millis{static_cast<double>(SDL_GetTicks64())};
}

bool isFullScreenKey(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F11;
}

void toggleFullScreen(SDL_Window* window) {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

// Members are destroyed from last to first: the context, the window, then SDL itself. Keep them in
// this order.
struct Window::Native {
  explicit Native(const std::string& appName) : video(appName) {}

  VideoSystem video;
  PixelSize pixels;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>(options.title)) {
  // Asks SDL about the display, so the video system must be up by now.
  native_->pixels = options.size.value_or(options.fullscreen ? displaySize() : defaultSize());

  // SDL reads these attributes when it creates the window and context; set later, they would not
  // count.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  // Only the window shrinks to fit. The layout size in pixels stays as asked for.
  const PixelSize size = fitted(native_->pixels);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  native_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
  if (!native_->window) fail("cannot open a window");
  native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
  if (!native_->context) fail("OpenGL ES 3 is not available");
  keepGraphicsDriverLoaded();
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

// Stands here because the unique_ptr can delete Native only where its definition is known.
Window::~Window() = default;

PixelSize Window::pixels() const {
  return native_->pixels;
}

void Window::setIcon(const std::string& file) {
  std::optional<Bitmap> icon = readImage(file);
  if (!icon) return;
  // The surface borrows the bitmap's pixels, so the bitmap is declared first and outlives it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                         icon->width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (surface) SDL_SetWindowIcon(native_->window.get(), surface.get());
}

void Window::run(Runtime& runtime, const std::function<void()>& onPicture) {
  SDL_Window* window = native_->window.get();
  Renderer renderer(runtime.platform());
  SdlInput input(runtime);
  FramePacer pacer(realTime() - frameTime);  // The first picture need not wait a frame.
  SpareTime ahead;

  while (!runtime.ended()) {
    PixelSize size;
    // Events are placed in window units, while drawing below asks for the size in pixels; the two
    // can differ.
    SDL_GetWindowSize(window, &size.width, &size.height);

    SDL_Event event;
    const Millis idle = runtime.suspended() ? Millis{250} : pacer.untilNextFrame(realTime());
    // Rounded up: 12.3 ms waits 13. Rounded down, the loop would wake before the frame is due and
    // spin.
    const int timeout = static_cast<int>(std::ceil(idle.count()));
    // Waits for the first event, then empties the queue without waiting, so the next step sees all
    // of them.
    for (int got = SDL_WaitEventTimeout(&event, timeout); got != 0; got = SDL_PollEvent(&event)) {
      if (isFullScreenKey(event)) {
        toggleFullScreen(window);
      } else {
        input.handle(event, size, pacer.sinceLastFrame(Millis{event.common.timestamp}));
      }
    }
    if (runtime.suspended()) {
      // Starting afresh on each pass leaves about the last wait to make up for, not the whole
      // pause.
      pacer = FramePacer(realTime());
      continue;
    }

    const int frames = pacer.takeDueFrames(realTime());
    // After 70 ms, two steps run but one picture is drawn, so the game keeps its pace when drawing
    // is slow.
    for (int i = 0; i < frames; ++i) runtime.step();
    // An event can end the wait early, with no frame due yet.
    if (frames == 0 || runtime.ended()) continue;

    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    if (renderer.draw(size, input.takeExposed())) {
      SDL_GL_SwapWindow(window);
      if (onPicture) onPicture();
    }
    ahead.use(pacer, realTime, [&] { return renderer.prepareAhead(); });
  }
}

}  // namespace jumblix
