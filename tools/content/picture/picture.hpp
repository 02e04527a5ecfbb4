#pragma once

#include <functional>
#include <string>

#include "content/picture/canvas.hpp"
#include "content/recipe.hpp"

namespace jumblix::content {

/// A drawing and its size in pixels of the full-size art. The origin is its top left corner.
struct Picture {
  int width = 0;
  int height = 0;
  std::function<void(Canvas&)> draw;
};

Image render(const Picture& picture);

/// "a/b.png" gives "a/b-x05.png".
std::string halfSizePath(const std::string& path);

/// Writes the image for both art sets, as PNG or JPEG according to the path.
void writeImage(Output& output, const std::string& path, const Image& image);

/// Adds a job that makes this one picture.
void addPicture(Book& book, const std::string& path, Picture picture);

}  // namespace jumblix::content
