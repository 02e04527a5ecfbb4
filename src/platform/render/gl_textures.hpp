#pragma once

#include <map>
#include <memory>

#include "platform/device/device_profile.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/gl_texture_copy.hpp"

namespace jumblix {

/// A texture to draw into.
struct GlSurface {
  explicit GlSurface(PixelSize pixels);

  PixelSize size;
  GlTexture texture;
  GlFramebuffer framebuffer;
};

/// The copies that GL has of the textures in use.
class GlTextures {
public:
  GlTextures();

  /// Binds the material's texture, or white.
  const GlTextureCopy& bind(const Material& material);
  /// Does a little of the work that binding it would. False when none was left.
  bool prepare(const std::shared_ptr<Texture>& texture);
  /// Frees the copies of textures that are gone.
  void sweep();
  /// A step in having the driver make, once, what it needs to shrink textures. False when it is
  /// done.
  bool warmUp();

private:
  std::shared_ptr<Texture> white_;
  std::map<std::weak_ptr<Texture>, GlTextureCopy, std::owner_less<>> copies_;
  std::size_t warmedUp_ = 0;
};

}  // namespace jumblix
