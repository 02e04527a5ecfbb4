#include "platform/render/gl_textures.hpp"

#include "platform/display/textures.hpp"

namespace jumblix {

GlTextures::GlTextures()
    : white_(Texture::fromPixels(Bitmap::filled(1, 1, {255, 255, 255, 255}))) {}

const GlTextureCopy& GlTextures::bind(const Material& material) {
  const std::shared_ptr<Texture>& texture = material.texture ? material.texture : white_;
  GlTextureCopy& copy = copies_[texture];
  copy.bind(*texture, material.minified);
  return copy;
}

bool GlTextures::prepare(const std::shared_ptr<Texture>& texture) {
  GlTextureCopy& copy = copies_[texture];
  if (copy.holds(*texture)) return false;
  copy.takeStrip(*texture);
  return true;
}

void GlTextures::sweep() {
  std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); });
}

GlSurface::GlSurface(PixelSize pixels) : size(pixels) {
  glBindTexture(GL_TEXTURE_2D, texture.name());
  defineTexture(size, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
}

}  // namespace jumblix
