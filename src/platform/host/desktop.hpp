#pragma once

#include "platform/runtime.hpp"

namespace jumblix {

/// Options for a game that a person plays: the user's language and data folder, the real date, a
/// fresh seed, the sound device and the web browser.
RuntimeOptions desktopOptions();

}  // namespace jumblix
