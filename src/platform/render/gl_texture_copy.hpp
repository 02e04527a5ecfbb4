#pragma once

#include <memory>
#include <optional>

#include "platform/device/device_profile.hpp"
#include "platform/render/gl_object.hpp"

namespace jumblix {

class PngRows;
class Texture;
struct Pixel;

/// Gives the bound texture its size and, unless null, its pixels.
void defineTexture(PixelSize size, const Pixel* pixels);

/// What GL has of one revision of a texture: its used rows, premultiplied. A picture from a file
/// arrives strip by strip, which spares a copy of it in memory and lets the work be spread out.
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
  void takeWhole(const Texture& texture);
  void reduce();

  GlTexture name_;
  std::optional<GlTexture> reduced_;  // At half and quarter size, once it has been shown small.
  int revision_ = -1;
  PixelSize size_;
  float vScale_ = 1;
  bool opaque_ = false;
  std::unique_ptr<PngRows> rest_;  // Until all of it is here.
  int nextRow_ = 0;
};

}  // namespace jumblix
