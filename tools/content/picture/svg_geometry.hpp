#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "content/picture/path.hpp"

namespace jumblix::content {

/// The numbers of an attribute such as "10, 4.5".
std::vector<double> numbersIn(std::string_view text);

/// The outline of a basic shape or path in its own coordinates; nothing for any other element.
std::optional<Path> outlineOf(pugi::xml_node element);

std::string pathData(const Path& path);

/// A direction in the picture, in the element's own coordinates. Its length is kept.
Point inOwnCoordinates(pugi::xml_node element, Point direction);

/// A presentation attribute as the element has or inherits it; empty if nobody sets it.
std::string_view inherited(pugi::xml_node element, const char* attribute);

}  // namespace jumblix::content
