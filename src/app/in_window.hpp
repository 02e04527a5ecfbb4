#pragma once

#include <functional>

#include "app/flags.hpp"

namespace jumblix {

/// The game as a person plays it, in a window, until it ends. Throws Window::Unavailable, and
/// FolderLock::InUse when another copy plays on the same documents folder.
/// `onPicture` hears of each picture as it goes to the screen.
void playInWindow(const Flags& flags, const std::function<void()>& onPicture = {});

}  // namespace jumblix
