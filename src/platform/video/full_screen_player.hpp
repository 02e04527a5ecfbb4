#pragma once

#include <string>

#include "platform/platform.hpp"

namespace jumblix {

class Group;

/// Plays a remote video over the whole screen, with a bar to pause it, follow it and close it. The
/// group removes itself when the video has ended or failed.
Group& playFullScreen(const Platform& platform, const std::string& address);

}  // namespace jumblix
