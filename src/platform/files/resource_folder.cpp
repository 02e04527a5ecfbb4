/*
 * Picks the folder that a program loads its resources from. The search starts at the program's own
 * folder, with the installed place first and the build's place added only beside a build cache.
 * The candidates are tried in that order, and the first with an exactly matching stamp wins; when
 * none matches, the result carries a fault and an empty path.
 */
#include "platform/files/resource_folder.hpp"

#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace jumblix {
namespace {

namespace fs = std::filesystem;

/// The build puts its programs beside its cache; an install copies the programs alone. So an
/// installed program never looks where a build's resources would lie, nor names that folder.
constexpr std::string_view buildFolderMark = "CMakeCache.txt";

bool isStamped(const fs::path& folder, std::string_view version) {
  std::ifstream file(folder / resourceStampName, std::ios::binary);
  const std::string stamp(std::istreambuf_iterator<char>(file), {});
  // Reading through buffer iterators leaves the stream's own state alone at the end of the file,
  // so `file` is false here when the open failed. The whole content must match, final newline
  // included.
  return file && stamp == resourceStamp(version);
}

std::string listed(const std::vector<fs::path>& folders) {
  std::string list;
  for (const fs::path& folder : folders) list += (list.empty() ? "" : " or ") + folder.string();
  return list;
}

}  // namespace

ResourceSearch ResourceSearch::of(const fs::path& programFolder) {
  ResourceSearch search{.programFolder = programFolder,
                        .candidates = {INSTALLED_RESOURCES},
                        .version = PROJECT_VERSION};
  std::error_code error;
  if (fs::exists(programFolder / buildFolderMark, error))
    search.candidates.emplace_back(BUILT_RESOURCES);
  return search;
}

ResourceSearch ResourceSearch::ofThisProgram() {
  std::error_code error;
  return of(fs::read_symlink("/proc/self/exe", error).parent_path());
}

ResourceFolder findResources(const ResourceSearch& search) {
  std::vector<fs::path> folders;
  for (const fs::path& candidate : search.candidates) {
    // Folds ".." by text alone, without asking the disk: "/opt/game/bin" with "../share" becomes
    // "/opt/game/share".
    const fs::path folder = (search.programFolder / candidate).lexically_normal();
    if (isStamped(folder, search.version)) return {.path = folder.string()};
    folders.push_back(folder);
  }
  std::error_code error;
  for (const fs::path& folder : folders) {
    if (fs::is_directory(folder, error)) {
      return {.fault = fmt::format("the resources in {} are incomplete or not those of version {}",
                                   folder.string(), search.version)};
    }
  }
  return {.fault = fmt::format("cannot find its resources in {}", listed(folders))};
}

}  // namespace jumblix
