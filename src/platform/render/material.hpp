#pragma once

#include "platform/render/painter.hpp"

namespace jumblix {

Material materialFor(const Brush& brush);

/// The colour of a vertex: the two colours and the alpha multiplied, in premultiplied form.
Pixel vertexColor(const Brush& brush, Color own, double alpha);

}  // namespace jumblix
