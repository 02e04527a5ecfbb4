#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace jumblix::content {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr int right() const { return x + width; }
  constexpr int bottom() const { return y + height; }
  friend constexpr bool operator==(PixelRect, PixelRect) = default;
};

/// Pixels as Cairo keeps them: 0xAARRGGBB, premultiplied. A new image is transparent.
class Image {
public:
  Image() = default;
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  std::span<std::uint32_t> pixels() { return pixels_; }
  std::span<const std::uint32_t> pixels() const { return pixels_; }
  std::uint32_t& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
  std::uint32_t at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  int alphaAt(int x, int y) const { return int(at(x, y) >> 24); }

  /// The smallest rectangle round all that is not transparent; empty if there is nothing.
  PixelRect inkBounds() const;
  Image cropped(PixelRect area) const;
  /// Half as wide and high, rounded up.
  Image halved() const;

  friend bool operator==(const Image&, const Image&) = default;

private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace jumblix::content
