/*
 * Maps frames between three scales: the layout's units, the texture's pixels and the 0 to 1 of its
 * coordinates. The layout and texture sit in one constant block that copies of a sheet share, and
 * a sheet without it acts as one with no frames. Both place and traceOutline start from the stored
 * rectangle and end in the untrimmed frame, so trimming does not shift what is drawn or traced.
 */
#include "platform/display/image_sheet.hpp"

#include "platform/display/outline.hpp"
#include "platform/display/textures.hpp"
#include "platform/render/tessellation.hpp"

namespace jumblix {
namespace {

Rect fromOrigin(Size size) {
  return {0, 0, size.width, size.height};
}

/// The stored pixels within the untrimmed frame.
Rect trimmedBounds(const SheetFrame& frame) {
  return Affine::translation(frame.offset)(fromOrigin(frame.stored.size()));
}

/// Of the picture's height, from its top to the end of the lowest frame.
double usedShareOf(const SheetLayout& layout) {
  // Without a known height the whole picture counts as used, which also avoids dividing by zero.
  // Otherwise, frames that end at 300 of 1200 give 0.25.
  if (!(layout.contentSize.height > 0)) return 1;
  double bottom = 0;
  for (const SheetFrame& frame : layout.frames) bottom = std::max(bottom, frame.stored.bottom);
  return bottom / layout.contentSize.height;
}

}  // namespace

struct ImageSheet::Data {
  SheetLayout layout;
  std::shared_ptr<Texture> texture;
};

ImageSheet::ImageSheet(const Platform& platform, std::string_view imagePath, SheetLayout layout,
                       Upload upload) {
  auto texture = platform.textures.loadTop(imagePath, usedShareOf(layout), upload);
  // A layout that left its size out takes the texture's, so its frames are then in the units of
  // that size.
  if (texture && layout.contentSize == Size{}) layout.contentSize = texture->size();
  data_ = std::make_shared<Data>(Data{std::move(layout), std::move(texture)});
}

int ImageSheet::numFrames() const {
  return data_ ? static_cast<int>(data_->layout.frames.size()) : 0;
}

const SheetFrame* ImageSheet::frame(int number) const {
  return number >= 1 && number <= numFrames() ? &data_->layout.frames[number - 1] : nullptr;
}

Size ImageSheet::contentSize() const {
  return data_ ? data_->layout.contentSize : Size{};
}

const std::shared_ptr<Texture>& ImageSheet::texture() const {
  // Lets an empty sheet return a reference too, to a null that outlives the call.
  static const std::shared_ptr<Texture> none;
  return data_ ? data_->texture : none;
}

std::optional<PlacedFrame> ImageSheet::place(int number, const Rect& area) const {
  const SheetFrame* shown = frame(number);
  if (!shown || !texture()) return std::nullopt;
  // A 100 by 100 frame with 50 by 50 stored at offset (10, 20), shown in a 200 by 200 area at the
  // origin, is drawn from (20, 40) to (120, 140).
  return PlacedFrame{mapping(fromOrigin(shown->size), area)(trimmedBounds(*shown)),
                     mapping(fromOrigin(contentSize()), fromOrigin({1, 1}))(shown->stored)};
}

std::vector<Point> ImageSheet::traceOutline(int number, double coarseness) const {
  const SheetFrame* traced = frame(number);
  if (!traced || !texture()) return {};

  const Rect region =
      mapping(fromOrigin(contentSize()), fromOrigin(texture()->pixelSize()))(traced->stored);
  // Only the rows that the frame touches are fetched. The top is rounded down to a whole row and
  // the fraction kept in inBand: a region from 10.4 starts at row 10, and 0.4 within the band.
  const double top = std::max(0.0, std::floor(region.top));
  const Bitmap band =
      texture()->band(static_cast<int>(top), static_cast<int>(std::ceil(region.bottom)));
  const Rect inBand = Affine::translation({0, -top})(region);
  std::vector<Point> outline = traceLargestPatch(band, inBand);
  const Affine toFrame = mapping(inBand, trimmedBounds(*traced));
  for (Point& point : outline) point = toFrame(point);
  // Simplified only once the points are in the layout's units, since coarseness is measured in
  // those and not in pixels.
  return simplifyOutline(outline, coarseness);
}

}  // namespace jumblix
