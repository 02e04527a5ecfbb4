#include "platform/files/json.hpp"

#include <nlohmann/json.hpp>

#include "platform/files/files.hpp"

namespace jumblix {
namespace {

/// Copying, comparing and writing a value all recurse, so depth must be bounded on the way in.
constexpr int maxDepth = 64;

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
  bool tooDeep = false;
  const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, const Json&) {
    tooDeep |= depth > maxDepth;
    return !tooDeep;
  };
  Json value = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<Json> readJson(const Files& files, Folder folder, std::string_view path) {
  const auto text = files.read(folder, path);
  if (!text) return std::nullopt;
  auto value = parseJson(*text);
  if (!value && folder == Folder::resources) files.lacks(path);
  return value;
}

bool writeJson(Files& files, Folder folder, std::string_view path, const Json& value) {
  return files.write(folder, path,
                     value.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace jumblix
