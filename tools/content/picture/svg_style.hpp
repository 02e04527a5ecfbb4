#pragma once

#include <pugixml.hpp>

namespace jumblix::content {

/// Spells the house style out in plain SVG: the palette for colour names, round line ends, and the
/// classes "shade" and "inside". Throws at malformed path data, which a renderer would pass over.
void applyHouseStyle(pugi::xml_node root);

}  // namespace jumblix::content
