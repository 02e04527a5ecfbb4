#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix {

enum class Flip { no, vertically };

/// Dark green, over the whole screen.
Rectangle& createBackground(Group& parent, Flip flip = Flip::no);

/// The first of the last three that is given says how many rows there are. Without any, they fill
/// the height of the screen.
struct TiledBackgroundParams {
  std::string image;
  Size size;
  std::optional<int> rows;
  std::optional<double> height;
  std::function<bool(double height)> condition;  ///< Whether another row follows.
};

/// Rows of two copies of the image, stretched when they are narrower than the screen.
Group& background_2columns(Group& parent, const TiledBackgroundParams& params);

}  // namespace jumblix
