#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/gl_programs.hpp"
#include "platform/render/gl_textures.hpp"

namespace jumblix {

/// Carries out draw lists in the current GL context.
class GlCanvas {
public:
  GlCanvas();

  /// In the middle of the default framebuffer, the rest of which becomes black.
  void present(const DrawList& list, PixelSize drawable);
  Bitmap capture(const DrawList& list);

  GlTextures& textures() { return textures_; }
  /// A step in having the driver make, once, the code for every kind of draw that a picture may
  /// take, which it would otherwise make in the middle of the first picture that needs it. Draws
  /// nothing. False when it is done.
  bool warmUp();
  int drawCalls() const { return drawCalls_; }

private:
  enum class Blending { replace, over, multiply };
  /// Surfaces have their top row first, as bitmaps do; the default framebuffer has it last.
  struct Target {
    GLuint framebuffer = 0;
    int left = 0;
    int bottom = 0;
  };

  /// Uploads, and reduces where it is shown small, every texture that the list draws.
  void bringTextures(const DrawList& list);
  void run(const DrawList& list, Target target);
  void run(const Batch& batch);
  void run(const OpenLayer& layer);
  void run(const CloseLayer& layer);
  void aimAt(Target target);
  /// Both take the picture's pixels, from its top left, in the target in use.
  void scissor(const Rect& pixels) const;
  void clear(const Rect& pixels, Color color) const;
  void drawTriangles(Blending blending, int first, int count);
  static Blending blendingOf(Shader shader, bool opaque);

  /// What warmUp draws with, while it lasts.
  struct Rehearsal {
    std::vector<std::shared_ptr<Texture>> textures;
    GlSurface layer{{8, 8}};
  };
  std::optional<Rehearsal> rehearsal_;
  std::size_t rehearsed_ = 0;

  GlPrograms programs_;
  GlTextures textures_;
  GlVertexArray vertexArray_;
  GlBuffer vertices_;
  std::vector<GlSurface> layers_;  // One for each depth of nesting.

  // Of the picture that is being drawn.
  PixelSize size_;
  std::vector<Target> targets_;  // The picture's own, then the open layers.
  GlPrograms::Projection projection_{};
  int drawCalls_ = 0;
};

}  // namespace jumblix
