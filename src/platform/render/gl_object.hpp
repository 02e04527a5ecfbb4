#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace jumblix {

/// Owns one GL object of a kind that is made and deleted by a `glGen` and a `glDelete` function.
template <auto generate, auto destroy>
class GlObject {
public:
  GlObject() { generate(1, &name_); }
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~GlObject() { destroy(1, &name_); }

  GLuint name() const { return name_; }

private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace jumblix
