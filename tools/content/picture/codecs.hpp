#pragma once

#include <string>

#include "content/picture/image.hpp"

namespace jumblix::content {

/// Straight alpha. Transparent pixels next to visible ones take their colour, so that filtering
/// brings no dark fringe.
std::string encodePng(const Image& image);

/// What is transparent comes out black, as masks need it.
std::string encodeJpeg(const Image& image);

/// Reads a PNG or JPEG file.
Image loadImage(const std::string& path);

}  // namespace jumblix::content
