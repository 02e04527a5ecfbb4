#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/display/textures.hpp"
#include "platform/platform.hpp"

namespace jumblix {

class Texture;

struct SheetFrame {
  std::string name;
  Rect stored;   ///< In the sheet.
  Point offset;  ///< Of the stored pixels within the untrimmed frame.
  Size size;     ///< Untrimmed: the size of whatever shows the frame.
};

/// Where the frames lie in a picture of `contentSize`, to which the file in use is fitted.
struct SheetLayout {
  Size contentSize;
  std::vector<SheetFrame> frames;
};

/// Where the stored pixels of a frame are drawn, and their place in the texture, from 0 to 1.
struct PlacedFrame {
  Rect area;
  Rect uv;
};

/// A picture cut into frames, which count from 1. Copies are cheap and share the picture.
class ImageSheet {
public:
  /// A sheet without frames.
  ImageSheet() = default;
  /// A missing picture gives a `missing` event, and frames that keep their sizes and show nothing.
  ImageSheet(const Platform& platform, std::string_view imagePath, SheetLayout layout,
             Upload upload = Upload::ahead);

  explicit operator bool() const { return data_ != nullptr; }
  int numFrames() const;
  /// Null for a number that the sheet lacks.
  const SheetFrame* frame(int number) const;
  Size contentSize() const;
  const std::shared_ptr<Texture>& texture() const;
  /// For a frame whose untrimmed bounds fill `area`. Nothing when there is nothing to draw.
  std::optional<PlacedFrame> place(int number, const Rect& area) const;

  /// The outline of the frame's largest opaque patch, from the top left of the untrimmed frame, in
  /// the layout's units, and never further than `coarseness` of them from the true edge.
  std::vector<Point> traceOutline(int number, double coarseness) const;

private:
  struct Data;
  std::shared_ptr<const Data> data_;
};

}  // namespace jumblix
