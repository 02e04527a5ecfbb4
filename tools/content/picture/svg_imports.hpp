#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

// <use href="other.svg#id"> across files. librsvg refuses files outside the picture's own folder,
// and would draw the others without the house style, so the elements are copied in beforehand.
namespace jumblix::content {

/// Throws if a file is not well-formed or a reference leads nowhere.
void loadWithImports(pugi::xml_document& document, const std::string& file);

/// The file and all that it refers to, directly or not.
std::vector<std::string> withImportedFiles(const std::string& file);

}  // namespace jumblix::content
