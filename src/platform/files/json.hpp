#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/files/folder.hpp"

namespace jumblix {

class Files;

using Json = nlohmann::json;

/// Safe for any bytes: what is not JSON, or is nested absurdly deep, gives nothing.
std::optional<Json> parseJson(std::string_view text);
/// A resource that is missing or damaged also gives a `missing` event.
std::optional<Json> readJson(const Files& files, Folder folder, std::string_view path);
/// Indented.
bool writeJson(Files& files, Folder folder, std::string_view path, const Json& value);

}  // namespace jumblix
