#pragma once

#include <memory>
#include <optional>

#include "platform/device/device_profile.hpp"
#include "platform/render/gl_object.hpp"

namespace jumblix {

class PngRows;
class Texture;
struct Bitmap;
struct Pixel;

/// Gives the bound texture its size and, unless null, its pixels.
void defineTexture(PixelSize size, const Pixel* pixels);

/// What GL has of one revision of a texture: its used rows, premultiplied. It arrives strip by
/// strip, which lets the work be spread out and, for a picture read from a file a few rows at a
/// time, spares a copy of it in memory.
class GlTextureCopy {
public:
  GlTextureCopy();
  ~GlTextureCopy();

  bool holds(const Texture& texture) const;
  /// A millisecond's work or so towards that.
  void takeStrip(const Texture& texture);
  /// Takes what is left to take, first.
  void bind(const Texture& texture, bool minified);

  bool opaque() const { return opaque_; }
  /// What the texture's vertical coordinates are multiplied by, since rows may have been left out.
  float vScale() const { return vScale_; }

private:
  void begin(const Texture& texture);
  /// Its pixels decoded whole, which then come strip by strip as the rows of a file do.
  void holdWhole(const Texture& texture);
  void restart(PixelSize size, float vScale);
  void reduce();

  GlTexture name_;
  std::optional<GlTexture> reduced_;  // At half and quarter size, once it has been shown small.
  int revision_ = -1;
  PixelSize size_;
  float vScale_ = 1;
  bool opaque_ = false;
  // Until all of it is here: what is left of the file, or the pixels that it was decoded to.
  std::unique_ptr<PngRows> rest_;
  std::shared_ptr<const Bitmap> held_;
  int nextRow_ = 0;
};

}  // namespace jumblix
