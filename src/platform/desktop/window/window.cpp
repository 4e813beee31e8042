/*
 * Starts SDL's video, opens a hidden window with its context, and shows it at the first Present.
 * The order of the members matters: _video is built before the window and the context and
 * destroyed after them, so SDL outlives both. When the display, window or context cannot be had,
 * HostError carries SDL's own message.
 */
#include "platform/desktop/window/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/gfx/renderer.h"
#include "platform/desktop/host_error.h"

namespace coloring {
namespace {

// Leaves room for the title bar and the frame.
constexpr float kShareOfDisplay = 0.92f;
constexpr glm::ivec2 kSmallestWindow{180, 320};

[[noreturn]] void Fail(const char* what) { throw HostError(fmt::format("{}: {}", what, SDL_GetError())); }

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself, SDL would settle for a driver that shows nothing.
void ChooseVideoDriver() {
  // A driver that the user has named is left to SDL, without asking for a display, since it may
  // need none.
  if (IsSet("SDL_VIDEODRIVER")) return;
  const bool hasX11 = IsSet("DISPLAY"), hasWayland = IsSet("WAYLAND_DISPLAY");
  if (!hasX11 && !hasWayland) throw HostError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  // SDL tries a list from left to right: with both displays present, X11 comes first and Wayland
  // is the fallback.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : hasX11 ? "x11,wayland" : "wayland");
}

glm::ivec2 FittingWindowSize(glm::ivec2 screenSize) {
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return screenSize / 2;
  const glm::ivec2 room(glm::vec2(display.w, display.h) * kShareOfDisplay);
  // The largest size of the screen's shape that fits, never above the screen's own. For a
  // 1080x1920 screen and 1920x1080 usable, room is 1766x993, the minimum of the two 1080x993, and
  // the result 559x993.
  return Letterbox{screenSize, glm::min(room, screenSize)}.Viewport().size;
}

}  // namespace

Window::Video::Video() {
  ChooseVideoDriver();
  setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);  // Mesa warns of every driver it tries in vain.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Touches already come as finger events. As mouse events too, each would reach InputTranslator
  // twice and press a second finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Long compositions then come as SDL_TEXTEDITING_EXT, whose text InputTranslator has to free.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, glm::ivec2 screenSize)
    : _screenSize(screenSize), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
  // SDL reads these attributes while it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const glm::ivec2 size = FittingWindowSize(screenSize);
  _window.reset(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  // Without a window no context is tried, so this one check covers both failures.
  if (!_context) Fail("OpenGL ES 3 is not available");

  SDL_GL_SetSwapInterval(1);
  // On a small display the fitted size may be below 180x320, and a larger minimum would push the
  // window past its room.
  const glm::ivec2 smallest = glm::min(kSmallestWindow, size);
  SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
}

void Window::SetIcon(const Bitmap& icon) {
  const Bitmap rgba = icon.Converted(TextureFormat::RGBA32);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) return;
  const int rowBytes = icon.Width() * 4;
  for (int y = 0; y < icon.Height(); ++y) {
    // The bitmap's rows run from the bottom up, the surface's from the top down: at a height of
    // 64, row 0 is copied from row 63. The surface may pad its rows, so it is stepped by its
    // pitch.
    std::copy_n(&rgba.data[(icon.Height() - 1 - y) * rowBytes], rowBytes,
                static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
  }
  SDL_SetWindowIcon(_window.get(), surface.get());
}

void Window::SetKeepsScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Window::SetTakesText(bool takesText) {
  if (takesText == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (!takesText) return SDL_StopTextInput();

  // An input method lists its candidates where a phone's keyboard would begin.
  const glm::ivec2 size = SizeInPoints();
  SDL_Rect place{size.x / 4, size.y * 2 / 3, size.x / 2, 1};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&place);
}

void Window::BringToFront() {
  SDL_RestoreWindow(_window.get());
  SDL_RaiseWindow(_window.get());
}

void Window::Present() {
  if (!std::exchange(_isShown, true)) SDL_ShowWindow(_window.get());
  // The viewport is worked out anew for each frame, so a resize needs no call here.
  Renderer::Present(GetLetterbox().Viewport());
  SDL_GL_SwapWindow(_window.get());
}

Letterbox Window::GetLetterbox() const {
  Letterbox letterbox{.screenSize = _screenSize};
  SDL_GL_GetDrawableSize(_window.get(), &letterbox.windowSize.x, &letterbox.windowSize.y);
  return letterbox;
}

glm::vec2 Window::SizeInPoints() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

}  // namespace coloring
