/*
 * Plays a DrawList through GL, either into the window or into a surface that is read back as a
 * bitmap. Textures are brought up to date first, then the target is aimed at and cleared, and run
 * uploads all vertices at once and carries out the commands in order. The stack targets_ tracks
 * the open layers: its last entry is where drawing goes, and aimAt must follow each change to it.
 */
#include "platform/render/gl_canvas.hpp"

#include <cstddef>

namespace jumblix {
namespace {

PixelSize pixelSizeOf(const DrawList& list) {
  return {static_cast<int>(list.size.width), static_cast<int>(list.size.height)};
}

void describeAttribute(GLuint attribute, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(
      attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawVertex),
      reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void clearTo(Color color) {
  glClearColor(static_cast<float>(color.r), static_cast<float>(color.g),
               static_cast<float>(color.b), static_cast<float>(color.a));
  glClear(GL_COLOR_BUFFER_BIT);
}

Color backgroundOf(const DrawList& list) {
  Color color = list.background;
  // The picture's base is opaque, whatever alpha the list gives.
  color.a = 1;
  return color;
}

}  // namespace

GlCanvas::GlCanvas() {
  glBindVertexArray(vertexArray_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
  describeAttribute(GlPrograms::position, 2, GL_FLOAT, offsetof(DrawVertex, x));
  describeAttribute(GlPrograms::uv, 2, GL_FLOAT, offsetof(DrawVertex, u));
  describeAttribute(GlPrograms::color, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
  glDisable(GL_DITHER);
}

void GlCanvas::present(const DrawList& list, PixelSize drawable) {
  bringTextures(list);
  size_ = pixelSizeOf(list);
  // Centres the picture: a drawable 1080 wide and a picture 1000 wide leave bars of 40 at each
  // side.
  const Target target{0, (drawable.width - size_.width) / 2, (drawable.height - size_.height) / 2};
  aimAt(target);
  // Needed before clear, whose scissor reads the last target.
  targets_ = {target};
  if (drawable.width == size_.width && drawable.height == size_.height) {
    clearTo(backgroundOf(list));
  } else {
    // The whole window turns black for the bars, then the picture's own area gets its background.
    clearTo(black);
    clear({0, 0, list.size.width, list.size.height}, backgroundOf(list));
  }
  run(list, target);
}

Bitmap GlCanvas::capture(const DrawList& list) {
  bringTextures(list);
  size_ = pixelSizeOf(list);
  const GlSurface surface(size_);
  const Target target{surface.framebuffer.name()};
  aimAt(target);
  clearTo(backgroundOf(list));
  run(list, target);

  Bitmap bitmap = Bitmap::filled(size_.width, size_.height);
  // Framebuffers other than the window hold the top row first, so the rows arrive in the bitmap's
  // order without flipping.
  glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // Blending may round an opaque pixel's alpha down.
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

// A software driver draws a picture only once it is complete. Changing a texture or a framebuffer
// that a picture under way uses makes it draw all it has so far first, and so brings that work
// into the middle of the picture.
void GlCanvas::bringTextures(const DrawList& list) {
  for (const DrawCommand& command : list.commands) {
    if (const auto* batch = std::get_if<Batch>(&command)) textures_.bind(batch->material);
  }
}

void GlCanvas::run(const DrawList& list, Target target) {
  textures_.sweep();
  // Layers are as large as the picture and kept between runs, so a new size discards them.
  std::erase_if(layers_, [this](const GlSurface& layer) {
    return layer.size.width != size_.width || layer.size.height != size_.height;
  });
  targets_ = {target};
  drawCalls_ = 0;

  glBindVertexArray(vertexArray_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(list.vertices) * GLsizeiptr{sizeof(DrawVertex)},
               list.vertices.data(), GL_STREAM_DRAW);
  for (const DrawCommand& command : list.commands) {
    std::visit([this](const auto& step) { run(step); }, command);
  }
}

void GlCanvas::run(const Batch& batch) {
  const Shader shader = batch.material.shader;
  const GlTextureCopy& texture = textures_.bind(batch.material);
  // Replacing what lies below is right only if neither the texture nor any vertex lets it through.
  const bool opaque = texture.opaque() && batch.solid;
  programs_.use(batch.material, projection_, texture.vScale());

  const Blending blending = blendingOf(shader, opaque);
  if (batch.within) {
    glEnable(GL_SCISSOR_TEST);
    scissor(*batch.within);
  }
  drawTriangles(blending, batch.firstVertex, batch.numVertices);
  if (batch.within) glDisable(GL_SCISSOR_TEST);
}

GlCanvas::Blending GlCanvas::blendingOf(Shader shader, bool opaque) {
  if (shader == Shader::mask) return Blending::multiply;
  // The other shaders blend even with opaque input.
  if (opaque && (shader == Shader::flat || shader == Shader::textured)) return Blending::replace;
  return Blending::over;
}

void GlCanvas::run(const OpenLayer& layer) {
  // The bottom target is not a layer, so the first layer opened uses layers_[0] and one inside it
  // layers_[1]. Surfaces are made on demand and used again by later layers at the same depth.
  const std::size_t depth = targets_.size() - 1;
  if (depth == layers_.size()) layers_.emplace_back(size_);
  aimAt(targets_.emplace_back(Target{layers_[depth].framebuffer.name()}));
  // Follows aimAt and the push, as it clears the bound framebuffer within the last target. Pixels
  // outside the bounds keep old contents.
  clear(layer.bounds, Color::grey(0, 0));
}

void GlCanvas::run(const CloseLayer& layer) {
  targets_.pop_back();
  // Must come before the layer is sampled: GL leaves reading a texture undefined while drawing
  // into it.
  aimAt(targets_.back());
  // After the pop, the size less one is the index of the layer just closed: with one target left,
  // that is layers_[0].
  glBindTexture(GL_TEXTURE_2D, layers_[targets_.size() - 1].texture.name());
  programs_.use({.shader = layer.shader, .parameters = layer.parameters}, projection_);
  drawTriangles(Blending::over, layer.firstVertex, CloseLayer::numVertices);
}

void GlCanvas::aimAt(Target target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(target.left, target.bottom, size_.width, size_.height);
  // GL counts rows from the bottom. In the window y = 0 maps to 1, the top; in a surface it maps
  // to -1, so the picture's top row is stored first.
  const float down = target.framebuffer == 0 ? -1 : 1;
  projection_ = {2 / static_cast<float>(size_.width), 2 * down / static_cast<float>(size_.height),
                 -1, -down};
}

void GlCanvas::clear(const Rect& pixels, Color color) const {
  // glClear ignores the viewport and heeds only the scissor.
  glEnable(GL_SCISSOR_TEST);
  scissor(pixels);
  clearTo(color);
  glDisable(GL_SCISSOR_TEST);
}

// A layer holds the picture's rows from the top; the window, from the bottom and between its bars.
void GlCanvas::scissor(const Rect& pixels) const {
  const Target& target = targets_.back();
  // In a window picture 100 high, a rectangle whose bottom is at 30 starts 70 rows up.
  const int top =
      static_cast<int>(target.framebuffer == 0 ? size_.height - pixels.bottom : pixels.top);
  // An inside-out rectangle gets size 0, because GL rejects a negative size and would keep the
  // previous scissor.
  glScissor(target.left + static_cast<int>(pixels.left), target.bottom + top,
            std::max(0, static_cast<int>(pixels.width())),
            std::max(0, static_cast<int>(pixels.height())));
}

void GlCanvas::drawTriangles(Blending blending, int first, int count) {
  (blending == Blending::replace ? glDisable : glEnable)(GL_BLEND);
  if (blending == Blending::multiply) {
    // Drops the source colour and scales what is there by the source alpha: 0.5 halves it.
    glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
  } else {
    // The source is premultiplied, so it is added as it is, over the target scaled by one minus
    // its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glDrawArrays(GL_TRIANGLES, first, count);
  ++drawCalls_;
}

}  // namespace jumblix
