// The resizable window that shows the app's screen, with its OpenGL ES 3 context.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop/window/letterbox.h"

struct SDL_Window;

namespace coloring {

class Window {
 public:
  // It stays hidden until it has something to show. Throws HostError.
  Window(const std::string& title, glm::ivec2 screenSize);

  void SetIcon(const Bitmap& icon);
  void SetKeepsScreenAwake(bool awake);
  void SetTakesText(bool takesText);
  void BringToFront();

  // Shows what the renderer drew last.
  void Present();

  Letterbox GetLetterbox() const;

  // In the units of mouse positions, which on a dense display are not pixels.
  glm::vec2 SizeInPoints() const;

 private:
  struct Video {
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  glm::ivec2 _screenSize;
  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  bool _isShown = false;
};

}  // namespace coloring
