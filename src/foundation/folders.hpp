#pragma once

#include <algorithm>
#include <string>

// Folders among the resources. They are strings, so that a file name can be added to them.
namespace jumblix {

inline const std::string cImgDir = "zImages/";
inline const std::string soundsCommonDir = "zSounds/";
inline const std::string navImgDir = "navigation/myImages/";
inline const std::string charactersDir = "characters/";
inline const std::string miscDir = "misc/";
inline const std::string miscImgDir = "misc/images/";

/// The folder as it appears in the name of a scene.
inline std::string getDotDir(std::string folder) {
  std::replace(folder.begin(), folder.end(), '/', '.');
  return folder;
}

inline const std::string miscDirDot = getDotDir(miscDir);

}  // namespace jumblix
