#pragma once

#include <string>

namespace jumblix::sports {

// What all sports share among the resources.
inline const std::string sportsImgDir = "sports/z_common/";
inline const std::string sportsSoundsDir = "zSounds/sports/zCommon/";

}  // namespace jumblix::sports
