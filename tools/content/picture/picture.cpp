/*
 * Turns a `Picture` into pixels and stores them twice, at full size and at half size under a
 * derived name. `addPicture` only records a job; the drawing happens when the job runs and calls
 * `render` and `writeImage`.
 */
#include "content/picture/picture.hpp"

#include <stdexcept>

#include "content/files.hpp"
#include "content/picture/codecs.hpp"

namespace jumblix::content {
namespace {

// The game stretches the half-size file over the same area, so an odd side is resampled, not
// padded.
Image halfSizeOf(const Image& image) {
  if (image.width() % 2 == 0 && image.height() % 2 == 0) return image.halved();
  // Rounds up, so 101 by 60 becomes 51 by 30 and the last column still counts.
  Image half((image.width() + 1) / 2, (image.height() + 1) / 2);
  Canvas(half).image(image, {0, 0, double(half.width()), double(half.height())});
  return half;
}

}  // namespace

Image render(const Picture& picture) {
  Image image(picture.width, picture.height);
  Canvas canvas(image);
  picture.draw(canvas);
  return image;
}

std::string halfSizePath(const std::string& path) {
  // Needs a dot in the path, as `substr` throws without one; `writeImage` checks the extension
  // before it calls this.
  return withExtension(path, "-x05" + path.substr(path.rfind('.')));
}

void writeImage(Output& output, const std::string& path, const Image& image) {
  // Checked before anything is written, and it lets the choice below treat whatever is not PNG as
  // JPEG.
  if (!path.ends_with(".png") && !path.ends_with(".jpg")) {
    throw std::runtime_error(path + " is neither .png nor .jpg");
  }
  const auto encode = path.ends_with(".png") ? encodePng : encodeJpeg;
  output.write(path, encode(image));
  output.write(halfSizePath(path), encode(halfSizeOf(image)));
}

void addPicture(Book& book, const std::string& path, Picture picture) {
  book.add({.name = path, .run = [path, picture = std::move(picture)](Output& output) {
              writeImage(output, path, render(picture));
            }});
}

}  // namespace jumblix::content
