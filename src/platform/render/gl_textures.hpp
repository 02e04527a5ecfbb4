#pragma once

#include <map>
#include <memory>

#include "platform/device/device_profile.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/gl_object.hpp"

namespace jumblix {

/// A texture to draw into.
struct GlSurface {
  explicit GlSurface(PixelSize pixels);

  PixelSize size;
  GlTexture texture;
  GlFramebuffer framebuffer;
};

/// The copies that GL has of the textures in use, premultiplied.
class GlTextures {
public:
  GlTextures();

  /// Binds the material's texture, or white, and answers whether it is opaque all over.
  bool bind(const Material& material);
  /// Frees the copies of textures that are gone.
  void sweep();

private:
  struct Copy {
    GlTexture texture;
    int revision = -1;
    bool opaque = false;
    bool hasMipmaps = false;
    bool usesMipmaps = false;
  };

  static void upload(const Texture& texture, Copy& copy);

  std::shared_ptr<Texture> white_;
  std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies_;
};

}  // namespace jumblix
