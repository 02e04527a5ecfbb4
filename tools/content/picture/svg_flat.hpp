#pragma once

#include <pugixml.hpp>

namespace jumblix::content {

/// Rewrites a picture in the house style so that the simplest SVG renderers, such as those of
/// SVG Tiny, draw it as librsvg does: borrowed elements are copied where they are used, clips are
/// worked out into the shapes, and what those renderers pass over (definitions, classes) goes.
/// The picture gains a viewBox, so that it scales. Throws at what cannot be drawn that way:
/// filters, masks, gradients, text, images, and opacity on a group of several shapes, which
/// such renderers give to each shape.
void flatten(pugi::xml_node root);

}  // namespace jumblix::content
