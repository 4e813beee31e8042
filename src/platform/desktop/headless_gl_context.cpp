/*
 * Opens an EGL display without a window system, creates a context on it and makes that current
 * without any surface. A failing step throws with the EGL error code, which has to be read before
 * another EGL call replaces it.
 */
#include "platform/desktop/headless_gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include "platform/desktop/host_error.h"

namespace coloring {
namespace {

[[noreturn]] void Fail(const char* step) {
  throw HostError(fmt::format("OpenGL ES 3 is not available: cannot {} (EGL error {:#x})", step, eglGetError()));
}

}  // namespace

HeadlessGlContext::HeadlessGlContext() {
  _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  if (!_display || !eglInitialize(_display, nullptr, nullptr)) Fail("open a surfaceless display");

  constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  eglBindAPI(EGL_OPENGL_ES_API);
  _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
  if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) Fail("create a context");
}

// The display stays open for the next context: loading the driver is by far the slowest step.
HeadlessGlContext::~HeadlessGlContext() {
  // Released first, because EGL puts off destroying a context while it is current on a thread.
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(_display, _context);
}

}  // namespace coloring
