#include "platform/render/gl_textures.hpp"

#include "platform/display/textures.hpp"

namespace jumblix {
namespace {

/// Smaller ones would mix neighbouring frames of a sheet.
constexpr int lastMipmap = 2;

Pixel premultiplied(Pixel p) {
  if (p.a == 255) return p;
  const auto channel = [a = p.a](int value) {
    return static_cast<std::uint8_t>((value * a + 127) / 255);
  };
  return {channel(p.r), channel(p.g), channel(p.b), p.a};
}

/// Gives the bound texture its size and, unless null, its pixels. Never as BGRA: that leads Mesa 22
/// onto a short cut that mixes up a shader's inputs, and is no quicker for turned pictures.
void define(PixelSize size, const Pixel* pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlTextures::GlTextures()
    : white_(Texture::fromPixels(Bitmap::filled(1, 1, {255, 255, 255, 255}))) {}

bool GlTextures::bind(const Material& material) {
  const std::shared_ptr<Texture>& texture = material.texture ? material.texture : white_;
  Copy& copy = copies_[texture];
  glBindTexture(GL_TEXTURE_2D, copy.texture.name());
  if (copy.revision != texture->revision()) upload(*texture, copy);

  if (material.minified && !std::exchange(copy.hasMipmaps, true)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastMipmap);
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  if (std::exchange(copy.usesMipmaps, material.minified) != material.minified) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    material.minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
  return copy.opaque;
}

void GlTextures::upload(const Texture& texture, Copy& copy) {
  Bitmap bitmap = *texture.pixels();
  bool opaque = true;
  for (Pixel& pixel : bitmap.pixels) {
    opaque = opaque && pixel.a == 255;
    pixel = premultiplied(pixel);
  }
  define({bitmap.width, bitmap.height}, bitmap.pixels.data());
  copy.revision = texture.revision();
  copy.opaque = opaque;
  copy.hasMipmaps = copy.usesMipmaps = false;
}

void GlTextures::sweep() {
  std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); });
}

GlSurface::GlSurface(PixelSize pixels) : size(pixels) {
  glBindTexture(GL_TEXTURE_2D, texture.name());
  define(size, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
}

}  // namespace jumblix
