#pragma once

#include <string>

namespace jumblix {

/// A grey progressive JPEG whose scan of the fine detail comes `repeats` times over. Each repeat
/// takes the decoder a pass over the whole picture, and a few bytes of the file.
std::string manyScansJpeg(int side, int repeats);

/// An opaque JPEG of bands and rings in colours of its own, about as costly to decode as a
/// photograph of that size.
std::string pictureJpeg(int width, int height, int seed);

}  // namespace jumblix
