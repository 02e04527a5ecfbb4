/*
 * Lists the embedded clips and bakes one on request; a name found only among the poses yields
 * nothing here, though a clip can still copy from it.
 */
#include "animations/clip_library.hpp"

#include <algorithm>

#include "animations/clip_files.hpp"
#include "animations/clip_reader.hpp"

namespace jumblix {

std::optional<Clip> loadClip(std::string_view id) {
  const auto ids = clipIds();
  if (std::ranges::find(ids, id) == ids.end()) return std::nullopt;
  return readClip(id, clipFiles());
}

std::vector<std::string_view> clipIds() {
  std::vector<std::string_view> ids;
  for (const ClipFile& file : clipFiles()) {
    // Poses are only there for clips to copy from.
    if (file.folder != "poses") ids.push_back(file.name);
  }
  return ids;
}

}  // namespace jumblix
