#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jumblix {

/// The content compiler removes this file before it changes any resource and writes it once all
/// are made, and an install copies it last. So a folder without it is incomplete.
constexpr std::string_view resourceStampName = "complete.stamp";

/// What the stamp of a complete set of resources for this version of the game holds.
inline std::string resourceStamp(std::string_view version) {
  return "Jumblix " + std::string(version) + '\n';
}

/// Where a program looks for its resources.
struct ResourceSearch {
  std::filesystem::path programFolder;
  /// Relative to the program's folder, tried in turn.
  std::vector<std::filesystem::path> candidates;
  std::string version;

  /// Where the install of a program in this folder puts them, or else, for a program in its build
  /// folder, where the build does.
  static ResourceSearch of(const std::filesystem::path& programFolder);
  static ResourceSearch ofThisProgram();
};

struct ResourceFolder {
  std::string path;                  ///< empty when no folder will do
  std::optional<std::string> fault;  ///< then why, in one line
};

/// The first candidate with a complete set of resources of this version. It reads one small file
/// of each, so that the start does not wait for it.
ResourceFolder findResources(const ResourceSearch& search);

}  // namespace jumblix
