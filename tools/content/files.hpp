#pragma once

#include <string>
#include <string_view>

namespace jumblix::content {

/// Throws if the file cannot be read.
std::string readFile(const std::string& path);

/// Makes the folder if need be, writes aside and renames, so that no reader sees half a file.
void writeFile(const std::string& path, std::string_view bytes);

/// ("a/b.png", ".sheet.json") gives "a/b.sheet.json".
std::string withExtension(std::string_view path, std::string_view extension);

}  // namespace jumblix::content
