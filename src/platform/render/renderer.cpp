#include "platform/render/renderer.hpp"

#include <malloc.h>

#include "platform/device/device.hpp"
#include "platform/display/textures.hpp"
#include "platform/render/gl_canvas.hpp"
#include "platform/render/painter.hpp"

namespace jumblix {
namespace {

/// The largest picture of the area's shape that the drawable holds, in whole pixels.
Size fitted(const Rect& area, PixelSize drawable) {
  const double scale = std::min(drawable.width / area.width(), drawable.height / area.height());
  return {std::max(1.0, std::round(area.width() * scale)),
          std::max(1.0, std::round(area.height() * scale))};
}

/// The graphics driver keeps every texture on our heap. By default the allocator gives a block of
/// the size of the largest one freed so far a place in the heap, and each room that goes leaves its
/// textures there as holes that stay in memory; a block of its own goes back as soon as it is
/// freed. This size lies above what a picture's draw list or a strip of an upload takes.
void giveLargeBlocksTheirOwnPages() {
  constexpr int fromBytes = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, fromBytes);
}

}  // namespace

struct Renderer::State {
  DrawList record(PixelSize drawable) const {
    const Rect area = platform.device.visibleArea();
    return Painter::record(platform.stage, area, fitted(area, drawable));
  }
  GlCanvas& canvas() { return madeCanvas ? *madeCanvas : madeCanvas.emplace(); }

  const Platform& platform;
  std::optional<GlCanvas> madeCanvas;
  DrawList shown;
  PixelSize shownIn;
};

Renderer::Renderer(const Platform& platform) : state_(new State{platform}) {
  giveLargeBlocksTheirOwnPages();
}

Renderer::~Renderer() = default;

bool Renderer::draw(PixelSize drawable, bool force) {
  if (drawable.width <= 0 || drawable.height <= 0) return false;
  DrawList list = state_->record(drawable);
  const bool resized =
      drawable.width != state_->shownIn.width || drawable.height != state_->shownIn.height;
  if (!force && !resized && list == state_->shown) return false;

  state_->shown = std::move(list);
  state_->shownIn = drawable;
  state_->canvas().present(state_->shown, drawable);
  return true;
}

bool Renderer::prepareAhead() {
  GlCanvas& canvas = state_->canvas();
  GlTextures& copies = canvas.textures();
  copies.sweep();
  return copies.warmUp() || canvas.warmUp() ||
         std::ranges::any_of(state_->platform.textures.wanted(),
                             [&](const auto& texture) { return copies.prepare(texture); });
}

Bitmap Renderer::capture() {
  return state_->canvas().capture(state_->record(state_->platform.device.profile().pixels));
}

int Renderer::drawCalls() const {
  return state_->madeCanvas ? state_->madeCanvas->drawCalls() : 0;
}

}  // namespace jumblix
