#pragma once

#include <array>
#include <map>

#include <GLES3/gl3.h>

#include "platform/render/draw_list.hpp"

namespace jumblix {

/// One small program for each shader, compiled when it is first used. A software renderer runs
/// every branch for every pixel, so plain pictures must not share a program with the effects.
class GlPrograms {
public:
  enum Attribute : GLuint { position, uv, color };
  /// Scale and then shift, for x and y, from pixels to clip space.
  using Projection = std::array<float, 4>;

  GlPrograms() = default;
  ~GlPrograms();
  GlPrograms(const GlPrograms&) = delete;
  GlPrograms& operator=(const GlPrograms&) = delete;

  /// Throws std::runtime_error when the driver refuses the program.
  void use(const Material& material, const Projection& projection, float vScale = 1);

private:
  struct Program {
    GLuint name;
    GLint projection;
    GLint parameters;
    GLint vScale;
    Projection lastProjection{};
    float lastVScale = 0;
  };

  std::map<Shader, Program> programs_;
};

}  // namespace jumblix
