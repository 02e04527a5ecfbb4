#pragma once

#include <functional>
#include <string>

#include "content/picture/canvas.hpp"
#include "content/recipe.hpp"

namespace jumblix::content {

struct Video {
  static constexpr int framesPerSecond = 30;

  int width = 0;  ///< both even
  int height = 0;
  double seconds = 0;
  /// Draws the whole frame for a time in seconds.
  std::function<void(Canvas&, double)> draw;
};

/// Writes a silent H.264 MP4. Needs the program ffmpeg.
void writeVideo(Output& output, const std::string& path, const Video& video);

}  // namespace jumblix::content
