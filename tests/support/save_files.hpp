#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/journal.hpp"
#include "platform/files/files.hpp"
#include "platform/files/json.hpp"

namespace jumblix {

/// Lays a save file down as an earlier run would have, and forgets that it was written.
inline void putSave(Files& files, std::string_view name, std::string_view bytes) {
  files.write(Folder::documents, name, bytes);
  files.journal().take();
}

/// Null when the file is missing or is not JSON.
inline Json saved(const Files& files, std::string_view name) {
  return readJson(files, Folder::documents, name).value_or(Json());
}

/// How often the file was written since the journal was last emptied. Empties it.
inline int numWrites(Files& files, std::string_view name) {
  return static_cast<int>(std::ranges::count_if(files.journal().take(), [name](const auto& entry) {
    return entry.type == Journal::Type::save && entry.what == name;
  }));
}

}  // namespace jumblix
