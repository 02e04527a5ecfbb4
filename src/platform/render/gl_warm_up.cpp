#include <array>

#include "platform/display/textures.hpp"
#include "platform/render/gl_canvas.hpp"

namespace jumblix {
namespace {

/// Besides the program and the blending, a software driver's code for a draw depends on whether
/// each side of the texture is a power of two, on whether the texture is reduced, and on what is
/// drawn into: a layer or the window.
constexpr std::array<PixelSize, 4> shapes{{{8, 8}, {8, 12}, {12, 8}, {12, 12}}};

struct KindOfDraw {
  Shader shader = Shader::flat;
  bool opaque = false;
  std::size_t shape = 0;
  bool minified = false;
  bool inLayer = false;
  bool clear = false;  ///< Of a part of a layer, which the driver does by drawing.
};

/// The draws of a shader that takes a texture: of each shape, reduced or not.
void addKindsOfTexturedDraw(std::vector<KindOfDraw>& kinds, Shader shader, bool inLayer) {
  for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
    for (const bool minified : {false, true}) {
      // A layer's surface is never reduced.
      if (minified && shader == Shader::surface) continue;
      kinds.push_back({shader, false, shape, minified, inLayer});
      if (shader == Shader::textured) kinds.push_back({shader, true, shape, minified, inLayer});
    }
  }
}

std::vector<KindOfDraw> kindsOfDraw() {
  std::vector<KindOfDraw> kinds{{.inLayer = true, .clear = true}};
  for (const bool inLayer : {false, true}) {
    for (const bool opaque : {false, true}) kinds.push_back({.opaque = opaque, .inLayer = inLayer});
    for (const Shader shader : {Shader::textured, Shader::brightness, Shader::polynomial,
                                Shader::checkerboard, Shader::mask, Shader::surface}) {
      // A mask multiplies what a layer holds.
      if (shader == Shader::mask && !inLayer) continue;
      addKindsOfTexturedDraw(kinds, shader, inLayer);
    }
  }
  return kinds;
}

}  // namespace

// Each draw is a triangle without area, or a clear of a layer of its own. The first layer of the
// picture's size is made here too, which takes a software driver a good part of a picture's time.
bool GlCanvas::warmUp() {
  if (layers_.empty() && size_.width > 0) {
    layers_.emplace_back(size_);
    return true;
  }
  static const std::vector<KindOfDraw> kinds = kindsOfDraw();
  if (rehearsed_ == kinds.size()) return false;
  if (!rehearsal_) {
    rehearsal_.emplace(Rehearsal{});
    for (const PixelSize shape : shapes) {
      rehearsal_->textures.push_back(
          Texture::fromPixels(Bitmap::filled(shape.width, shape.height)));
    }
  }
  const KindOfDraw& kind = kinds.at(rehearsed_++);

  glBindFramebuffer(GL_FRAMEBUFFER, kind.inLayer ? rehearsal_->layer.framebuffer.name() : 0);
  glViewport(0, 0, 1, 1);
  if (kind.clear) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  } else {
    const std::array<DrawVertex, 3> nowhere{};
    glBindVertexArray(vertexArray_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
    glBufferData(GL_ARRAY_BUFFER, sizeof nowhere, nowhere.data(), GL_STREAM_DRAW);
    Material material{.shader = kind.shader, .minified = kind.minified};
    if (kind.shader != Shader::flat) material.texture = rehearsal_->textures.at(kind.shape);
    const GlTextureCopy& texture = textures_.bind(material);
    programs_.use(material, projection_, texture.vScale());
    drawTriangles(blendingOf(kind.shader, kind.opaque), 0, nowhere.size());
  }

  if (rehearsed_ == kinds.size()) rehearsal_.reset();
  return true;
}

}  // namespace jumblix
