/*
 * Sets up an OpenGL ES 3 context that draws into a pbuffer and needs no window, through Mesa's
 * surfaceless platform. The constructor initialises the display, picks a configuration, makes
 * surface and context from that same configuration, and leaves them current; a step that fails its
 * check throws. With several contexts on one thread, makeCurrent has to be called before drawing
 * with another one.
 */
#include <array>
#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/render/leak_check.hpp"
#include "platform/render/renderer.hpp"

namespace jumblix {
namespace {

void require(bool done) {
  if (!done) throw std::runtime_error("This machine cannot draw with OpenGL ES 3.");
}

EGLConfig chooseConfig(EGLDisplay display) {
  constexpr std::array wanted{EGL_SURFACE_TYPE,
                              EGL_PBUFFER_BIT,
                              EGL_RENDERABLE_TYPE,
                              EGL_OPENGL_ES3_BIT,
                              EGL_RED_SIZE,
                              8,
                              EGL_ALPHA_SIZE,
                              8,
                              EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // EGL also reports success when no configuration matches, so the count has to be checked as
  // well.
  require(eglChooseConfig(display, wanted.data(), &config, 1, &count) && count > 0);
  return config;
}

}  // namespace

OffscreenContext::OffscreenContext(PixelSize surface)
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  // The API is bound before eglCreateContext, which makes a context for whichever API is bound on
  // the thread.
  require(eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API));
  keepGraphicsDriverLoaded();

  EGLConfig config = chooseConfig(display_);
  const std::array size{EGL_WIDTH, surface.width, EGL_HEIGHT, surface.height, EGL_NONE};
  constexpr std::array version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  surface_ = eglCreatePbufferSurface(display_, config, size.data());
  context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version.data());
  require(surface_ && context_ && eglMakeCurrent(display_, surface_, surface_, context_));
}

void OffscreenContext::makeCurrent() const {
  eglMakeCurrent(display_, surface_, surface_, context_);
}

// The display stays open: it is one for the whole process, and other contexts may be using it.
OffscreenContext::~OffscreenContext() {
  // EGL puts off destroying a context while it is current, so it is released first; another
  // context that is current is left alone.
  if (eglGetCurrentContext() == context_) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  eglDestroyContext(display_, context_);
  eglDestroySurface(display_, surface_);
}

}  // namespace jumblix
