#include "platform/render/gl_textures.hpp"

#include <array>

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

// A software driver compiles code for its first reduction of a texture whose sides are, or are not,
// powers of two, which takes as long as a few pictures each time.
bool GlTextures::warmUp() {
  constexpr std::array<PixelSize, 4> shapes{{{8, 8}, {8, 12}, {12, 8}, {12, 12}}};
  if (warmedUp_ == shapes.size()) return false;
  const auto [width, height] = shapes.at(warmedUp_++);
  GlTextureCopy().bind(*Texture::fromPixels(Bitmap::filled(width, height)), true);
  return true;
}

GlSurface::GlSurface(PixelSize pixels) : size(pixels) {
  glBindTexture(GL_TEXTURE_2D, texture.name());
  defineTexture(size, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
}

}  // namespace jumblix
