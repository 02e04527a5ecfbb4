#include "platform/render/gl_textures.hpp"

#include <string_view>

#include <GLES2/gl2ext.h>

#include "platform/display/textures.hpp"

namespace jumblix {
namespace {

/// Smaller ones would mix neighbouring frames of a sheet.
constexpr int lastMipmap = 2;

/// Mesa's software renderer has a much quicker path for pictures in the screen's own byte order.
GLenum bestFormat() {
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions.find("GL_EXT_texture_format_BGRA8888") == std::string_view::npos ? GL_RGBA
                                                                                     : GL_BGRA_EXT;
}

Pixel premultiplied(Pixel p) {
  if (p.a == 255) return p;
  const auto channel = [a = p.a](int value) {
    return static_cast<std::uint8_t>((value * a + 127) / 255);
  };
  return {channel(p.r), channel(p.g), channel(p.b), p.a};
}

}  // namespace

GlTextures::GlTextures()
    : format_(bestFormat()),
      white_(Texture::fromPixels(Bitmap::filled(1, 1, {255, 255, 255, 255}))) {}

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

void GlTextures::upload(const Texture& texture, Copy& copy) const {
  Bitmap bitmap = *texture.pixels();
  bool opaque = true;
  for (Pixel& pixel : bitmap.pixels) {
    opaque = opaque && pixel.a == 255;
    pixel = premultiplied(pixel);
    if (format_ == GL_BGRA_EXT) std::swap(pixel.r, pixel.b);
  }
  define({bitmap.width, bitmap.height}, bitmap.pixels.data());
  copy.revision = texture.revision();
  copy.opaque = opaque;
  copy.hasMipmaps = copy.usesMipmaps = false;
}

void GlTextures::define(PixelSize size, const Pixel* pixels) const {
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format_), size.width, size.height, 0, format_,
               GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTextures::sweep() {
  std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); });
}

GlSurface GlTextures::makeSurface(PixelSize size) const {
  GlSurface surface{size};
  glBindTexture(GL_TEXTURE_2D, surface.texture.name());
  define(size, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         surface.texture.name(), 0);
  return surface;
}

}  // namespace jumblix
