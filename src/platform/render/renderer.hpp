#pragma once

#include <memory>

#include "platform/device/device_profile.hpp"
#include "platform/platform.hpp"
#include "platform/render/bitmap.hpp"

namespace jumblix {

/// Draws the stage. A GLES 3 context must be current from its first picture until it is destroyed.
class Renderer {
public:
  explicit Renderer(const Platform& platform);
  ~Renderer();

  /// Into the default framebuffer, with the visible area centred between black bars. Answers false,
  /// and leaves GL alone, when the picture is the same as last time and `force` is not set.
  bool draw(PixelSize drawable, bool force = false);
  /// For the time between frames: takes a step in readying the driver for each kind of draw, and
  /// then in bringing to GL the textures that are wanted and have not been seen yet, so that no
  /// picture has to wait for them. False when all are there. The driver comes first, soon after
  /// the start, since one of its steps can take longer than a frame.
  bool prepareAhead();
  /// Off screen, at the profile's pixel size.
  Bitmap capture();

  /// How many the latest picture took.
  int drawCalls() const;

private:
  struct State;
  std::unique_ptr<State> state_;
};

/// A GLES 3 context that needs no display. It is current once it is made.
class OffscreenContext {
public:
  /// `surface` is the size of its default framebuffer, which Renderer::capture does not use.
  /// Throws std::runtime_error on a machine that has no GLES 3.
  explicit OffscreenContext(PixelSize surface = {1, 1});
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  /// Takes over again from a later one.
  void makeCurrent() const;

private:
  void* display_ = nullptr;
  void* surface_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace jumblix
