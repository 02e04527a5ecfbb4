#include "platform/render/gl_texture_copy.hpp"

#include <algorithm>

#include "platform/display/textures.hpp"
#include "platform/render/png_rows.hpp"

namespace jumblix {
namespace {

/// Small enough to stay in the processor's cache from decoding until GL has it.
constexpr int pixelsPerStrip = 32 * 1024;

/// Answers whether all were opaque.
bool premultiply(std::span<Pixel> pixels) {
  std::uint8_t least = 255;
  for (Pixel& p : pixels) {
    if (p.a == 255) continue;
    least = p.a;
    const auto channel = [a = p.a](int value) {
      return static_cast<std::uint8_t>((value * a + 127) / 255);
    };
    p = p.a == 0 ? Pixel{} : Pixel{channel(p.r), channel(p.g), channel(p.b), p.a};
  }
  return least == 255;
}

void attach(GLenum role, const GlFramebuffer& framebuffer, const GlTexture& texture) {
  glBindFramebuffer(role, framebuffer.name());
  glFramebufferTexture2D(role, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
}

/// May be called in the middle of a picture.
void scaleInto(const GlTexture& to, PixelSize toSize, const GlTexture& from, PixelSize fromSize) {
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  const GlFramebuffer source;
  const GlFramebuffer destination;
  attach(GL_READ_FRAMEBUFFER, source, from);
  attach(GL_DRAW_FRAMEBUFFER, destination, to);
  glBlitFramebuffer(0, 0, fromSize.width, fromSize.height, 0, 0, toSize.width, toSize.height,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace

// Never as BGRA: that leads Mesa 22 onto a short cut that mixes up a shader's inputs, and is no
// quicker for turned pictures.
void defineTexture(PixelSize size, const Pixel* pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTextureCopy::GlTextureCopy() = default;

GlTextureCopy::~GlTextureCopy() = default;

bool GlTextureCopy::holds(const Texture& texture) const {
  return revision_ == texture.revision() && !rest_ && !held_;
}

void GlTextureCopy::begin(const Texture& texture) {
  revision_ = texture.revision();
  reduced_.reset();
  rest_ = texture.rows();
  if (!rest_) return holdWhole(texture);
  held_.reset();
  const int rows = texture.usedRows();
  restart({static_cast<int>(texture.pixelSize().width), rows},
          static_cast<float>(texture.pixelSize().height / rows));
}

void GlTextureCopy::holdWhole(const Texture& texture) {
  rest_.reset();
  held_ = texture.pixels();
  restart({held_->width, held_->height}, 1);
  if (size_.width == 0 || size_.height == 0) held_.reset();
}

void GlTextureCopy::restart(PixelSize size, float vScale) {
  size_ = size;
  vScale_ = vScale;
  opaque_ = true;
  nextRow_ = 0;
  defineTexture(size_, nullptr);
}

void GlTextureCopy::takeStrip(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, name_.name());
  if (revision_ != texture.revision()) return begin(texture);
  if (!rest_ && !held_) return;

  const int rows = std::min(size_.height - nextRow_, std::max(1, pixelsPerStrip / size_.width));
  std::vector<Pixel> strip(static_cast<std::size_t>(rows) * size_.width);
  if (held_) {
    std::copy_n(held_->pixels.begin() + std::ptrdiff_t{nextRow_} * size_.width, strip.size(),
                strip.begin());
  } else if (!rest_->read(strip)) {
    return holdWhole(texture);  // Which reports the damage.
  }
  opaque_ = premultiply(strip) && opaque_;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, nextRow_, size_.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                  strip.data());
  nextRow_ += rows;
  if (nextRow_ == size_.height) {
    rest_.reset();
    held_.reset();
  }
}

void GlTextureCopy::bind(const Texture& texture, bool minified) {
  while (!holds(texture)) takeStrip(texture);
  if (minified && !reduced_) reduce();
  glBindTexture(GL_TEXTURE_2D, (minified ? *reduced_ : name_).name());
}

// Mipmaps in the texture itself would either take their room in every texture, or make GL move the
// whole picture when they are first needed.
void GlTextureCopy::reduce() {
  const PixelSize half{std::max(1, size_.width / 2), std::max(1, size_.height / 2)};
  glBindTexture(GL_TEXTURE_2D, reduced_.emplace().name());
  // Smaller than a quarter would mix neighbouring frames of a sheet.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
  defineTexture(half, nullptr);
  scaleInto(*reduced_, half, name_, size_);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace jumblix
