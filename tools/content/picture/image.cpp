/*
 * Checks sizes, finds the ink in a picture and derives cut or half-size copies from it. The copies
 * are built through the checking constructor, so its limits hold for them too, and the source
 * stays untouched.
 */
#include "content/picture/image.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace jumblix::content {
namespace {

constexpr int longestSide = 16384;

std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // Two channels at a time, each with eight bits of room for the sum.
  const auto pair = [&](int shift) {
    constexpr std::uint32_t mask = 0x00FF00FF;
    const std::uint32_t sum =
        (a >> shift & mask) + (b >> shift & mask) + (c >> shift & mask) + (d >> shift & mask);
    // Adding 2 to each sum rounds to nearest: 255, 255, 0 and 0 give 512 / 4 = 128. The mask then
    // drops bits shifted down from the upper channel.
    return ((sum + 0x00020002) >> 2 & mask) << shift;
  };
  return pair(0) | pair(8);
}

}  // namespace

Image::Image(int width, int height) : width_(width), height_(height) {
  if (std::min(width, height) < 1 || std::max(width, height) > longestSide) {
    throw std::runtime_error("a picture cannot be " + std::to_string(width) + " x " +
                             std::to_string(height));
  }
  pixels_.resize(std::size_t(width) * height);
}

// Right and bottom are exclusive: ink in columns 3 to 5 of row 2 alone gives {3, 2, 3, 1}.
PixelRect Image::inkBounds() const {
  int left = width_;
  int right = 0;
  int top = height_;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    int first = 0;
    while (first < width_ && alphaAt(first, y) == 0) ++first;
    if (first == width_) continue;
    int end = width_;
    while (alphaAt(end - 1, y) == 0) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return bottom == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Image Image::cropped(PixelRect area) const {
  if (area.x < 0 || area.y < 0 || area.right() > width_ || area.bottom() > height_) {
    throw std::runtime_error("the cut reaches outside the picture");
  }
  // An area without width or height can pass the check above but throws here, so the empty
  // inkBounds of a clear picture cannot be cut out.
  Image result(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    std::copy_n(&pixels_[std::size_t(area.y + y) * width_ + area.x], area.width, &result.at(0, y));
  }
  return result;
}

Image Image::halved() const {
  Image result((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < result.height_; ++y) {
    // With an odd side the last row or column is averaged with itself: width 5 gives 3, and x = 2
    // reads column 4 twice.
    const int below = std::min(2 * y + 1, height_ - 1);
    for (int x = 0; x < result.width_; ++x) {
      const int beside = std::min(2 * x + 1, width_ - 1);
      result.at(x, y) =
          average(at(2 * x, 2 * y), at(beside, 2 * y), at(2 * x, below), at(beside, below));
    }
  }
  return result;
}

}  // namespace jumblix::content
