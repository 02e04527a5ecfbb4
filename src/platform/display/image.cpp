/*
 * Shows either a whole texture or one frame of a sheet, and texture_ decides which: paint and
 * describe turn to the sheet when it is null. The constructors settle the size once, so a picture
 * that failed to load can still take up the space it was given.
 */
#include "platform/display/image.hpp"

#include "platform/core/journal.hpp"
#include "platform/display/textures.hpp"
#include "platform/render/painter.hpp"

namespace jumblix {

Image::Image(Birth birth, std::string_view path, std::optional<Size> size, Folder folder)
    : Graphic(birth, {}), texture_(platform().textures.load(path, folder, size)) {
  // Set here because the base class is built before texture_ exists. With neither a given size nor
  // a texture it is zero.
  size_ = size.value_or(texture_ ? texture_->size() : Size{});
}

Image::Image(Birth birth, std::string_view path, std::shared_ptr<const Bitmap> pixels, Size size)
    : Graphic(birth, {}), texture_(platform().textures.adopt(path, std::move(pixels), size)) {
  size_ = size;
}

Image::Image(Birth birth, const ImageSheet& sheet, int frame, std::optional<Size> size)
    : Graphic(birth, {}), sheet_(sheet), frame_(frame) {
  const SheetFrame* shown = sheet.frame(frame);
  // The number is kept all the same; loaded() then stays false, and the size is zero unless one
  // was given.
  if (!shown) platform().journal.missing("sheet frame " + std::to_string(frame));
  if (const auto& texture = sheet.texture()) texture->markShown();
  size_ = size.value_or(shown ? shown->size : Size{});
}

bool Image::loaded() const {
  return texture_ || (sheet_.texture() && sheet_.frame(frame_));
}

void Image::paint(Painter& painter) const {
  const Brush brush{texture_, fill, &effect};
  if (texture_) {
    painter.drawQuad(brush, *localBounds());
  } else {
    painter.drawFrame(brush, sheet_, frame_, *localBounds());
  }
}

NodeDescription Image::describe() const {
  const auto& texture = texture_ ? texture_ : sheet_.texture();
  // For a whole file the sheet is empty, so this is null and the frame's name stays blank.
  const SheetFrame* frame = sheet_.frame(frame_);
  return {
      .kind = "image", .image = texture ? texture->path() : "", .frame = frame ? frame->name : ""};
}

void Image::onFree() {
  texture_.reset();
  sheet_ = {};
}

}  // namespace jumblix
