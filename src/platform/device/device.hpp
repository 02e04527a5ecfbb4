#pragma once

#include <string>
#include <vector>

#include "platform/core/callback.hpp"
#include "platform/device/device_profile.hpp"

namespace jumblix {

/// How the game's content is laid on a screen.
struct ContentConfig {
  Size size{2048, 1536};  ///< Always wholly visible, and centred.
  std::string halfSizeSuffix = "-x05";
  double fullSizeFromScale = 0.62;  ///< Pixels per content unit.
  int fullSizeFromPixels = 1027;    ///< Of the screen's long side.
};

enum class AppEvent { start, suspend, resume, exit };

struct KeyEvent {
  enum class Key { back, backspace, escape, other };
  enum class Phase { down, up };
  Key key;
  Phase phase;
};

/// The screen, the system around the game, and what that tells it.
class Device {
public:
  /// Is given an http or https address.
  using AddressOpener = std::function<bool(const std::string&)>;

  Device(DeviceProfile profile, ContentConfig content, Journal& journal, AddressOpener opener);

  Signal<AppEvent> appEvents;
  Signal<KeyEvent> keys;
  Signal<> resized;

  const DeviceProfile& profile() const { return profile_; }
  Size contentSize() const { return content_.size; }
  /// In content units. It reaches beyond the content on two sides unless the shapes are equal.
  Rect visibleArea() const;
  Rect safeArea() const { return profile_.safeArea.value_or(visibleArea()); }
  double pixelsPerUnit() const;
  /// "-x05" for the half-size art, else empty. Fixed at launch.
  const std::string& imageSuffix() const { return imageSuffix_; }
  bool usesHalfSizeArt() const { return !imageSuffix_.empty(); }
  /// Changes the visible area, as a phone does when its navigation bar hides.
  void resize(PixelSize pixels);

  /// The phone's back key on Android; Backspace and Esc on a simulator, as on a desktop.
  bool isBackKey(KeyEvent::Key key) const;

  /// Opens an http or https address outside the game, and refuses any other.
  bool openAddress(const std::string& address);

  /// The game ends after this frame.
  void requestExit() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

  // A desktop has nothing of these kinds, so they are only recorded.
  void hideStatusBar();
  void enterImmersiveMode();
  void showReviewPrompt();

private:
  DeviceProfile profile_;
  ContentConfig content_;
  Journal& journal_;
  AddressOpener opener_;
  std::string imageSuffix_;
  bool exitRequested_ = false;
};

/// Whether the text is an http or https address without blanks or control characters.
bool isWebAddress(std::string_view address);

}  // namespace jumblix
