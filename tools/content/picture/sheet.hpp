#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/picture/picture.hpp"

namespace jumblix::content {

/// A plain descriptor has one set of rectangles; one in sprite form has both and names its image.
enum class SheetForm { plain, sprite };

struct Frame {
  std::string name;
  Picture picture;
  std::optional<Point> at;       ///< a fixed top left corner in the sheet
  std::optional<PixelRect> cut;  ///< the part that is stored, in place of the sheet's own trimming
};

struct Sheet {
  std::vector<Frame> frames;
  SheetForm form = SheetForm::plain;
  std::string name;  ///< by default the image's file name without its extension
  int width = 0;     ///< of the full-size image; 0 takes the smallest powers of two that do
  int height = 0;
  bool trim = false;       ///< stores frames without their transparent borders
  bool keepOrder = false;  ///< numbers the frames as listed, not alphabetically
  bool singleResolution = false;
};

/// Writes the image at `path` for both art sets, and its descriptor. Frames with equal pixels share
/// a rectangle. Throws if the frames do not fit.
void writeSheet(Output& output, const std::string& path, Sheet sheet);

/// Adds a job that makes this one sheet. `describe` runs inside the job.
void addSheet(Book& book, const std::string& path, std::function<Sheet()> describe);

}  // namespace jumblix::content
