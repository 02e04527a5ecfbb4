#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "content/picture/path.hpp"

namespace jumblix::content {

/// The numbers of an attribute such as "10, 4.5".
std::vector<double> numbersIn(std::string_view text);

/// The outline of a basic shape or path in its own coordinates; nothing for any other element.
std::optional<Path> outlineOf(pugi::xml_node element);

std::string pathData(const Path& path);

/// What the element's transform attribute does to its own coordinates.
Affine transformOf(pugi::xml_node element);
/// From the element's own coordinates to those of the whole picture.
Affine toPicture(pugi::xml_node element);

/// A direction in the picture, in the element's own coordinates. Its length is kept.
Point inOwnCoordinates(pugi::xml_node element, Point direction);

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

/// Sets each attribute, in place of any that the element had.
pugi::xml_node setAttributes(pugi::xml_node element, Attributes attributes);

/// A number as an attribute gives it, to two decimals and no more digits than it needs.
std::string shortNumber(double value);

/// A presentation attribute as the element has or inherits it; empty if nobody sets it.
std::string_view inherited(pugi::xml_node element, const char* attribute);

}  // namespace jumblix::content
