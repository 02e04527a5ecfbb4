#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/device/device_profile.hpp"

namespace jumblix {

class Runtime;

struct WindowOptions {
  std::string title;  ///< Also the name under which the game keeps the screensaver off.
  /// Without it, a size that suits the display. A window that would not fit is scaled down.
  std::optional<PixelSize> size;
  bool fullscreen = false;
};

/// Runs a Runtime in real time, in a window, with the mouse, a touch screen and the keyboard. F11
/// puts it in full screen and back.
class Window {
public:
  /// Its text is one line for the user.
  struct Unavailable : std::runtime_error {
    using runtime_error::runtime_error;
  };

  /// Throws Unavailable without a display or without OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// The screen that the game is to lay itself out for. Resizing the window only scales that.
  PixelSize pixels() const;
  /// What the window manager shows for it: a PNG file. A file that cannot be read changes nothing.
  void setIcon(const std::string& file);

  /// Until the runtime has ended. `onPicture` hears of each picture as it goes to the screen.
  void run(Runtime& runtime, const std::function<void()>& onPicture = {});

private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace jumblix
