#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/files/files.hpp"

namespace jumblix {

struct PixelSize {
  int width = 0;
  int height = 0;
};

struct Endpoint {
  std::string host;
  int port = 80;
};

struct Locale {
  std::string language = "en";              ///< "zh"
  std::string identifier = "en_US";         ///< "zh_TW"
  std::string interfaceLanguage = "en-us";  ///< "zh-hant-tw"

  /// From a POSIX name such as "zh_TW.UTF-8"; "C" and "" are American English.
  static Locale fromName(std::string_view name);
};

/// All that the game may know of the machine. Tests make up phones and tablets with it.
struct DeviceProfile {
  std::string platform = "linux";  ///< Also "ios", "android", "macos", "win32".
  std::string version;
  std::string store = "none";  ///< Also "apple", "google", "amazon", "samsung".
  bool simulator = true;       ///< Makes Backspace the back key.
  PixelSize pixels{2048, 1536};
  std::optional<Rect> safeArea;  ///< In content units; the visible area when left out.
  Locale locale;
  /// What the user would take next, in order, where the game lacks the language of `locale`.
  std::vector<Locale> fallbackLocales;
  Folders folders;
  /// These three replace the game's own settings.
  std::optional<std::string> server;
  std::optional<Endpoint> probe;
  bool offline = false;  ///< Every probe and request fails at once.
};

}  // namespace jumblix
