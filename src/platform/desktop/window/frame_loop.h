// Runs an engine in a window, in real time, and sleeps whenever there is nothing to do.
#pragma once

#include <chrono>

#include "platform/desktop/window/input_translator.h"

struct SDL_WindowEvent;

namespace coloring {

class DesktopServices;
class Engine;
class Window;

class FrameLoop {
 public:
  FrameLoop(Window& window, Engine& engine, DesktopServices& services)
      : _window(window), _engine(engine), _services(services) {}

  // Until the app quits or is told to; closing the window asks the app first. Whatever else ends it, an exception
  // included, the app is paused first, which is when it saves.
  void Run();

 private:
  using Time = std::chrono::steady_clock::time_point;

  void RunFrames();
  void TakeEvents();
  void AskToClose();
  void TakeWindowEvent(const SDL_WindowEvent& event);
  void RunFrame(Time time);
  bool IsIdle() const;
  void Doze();
  void Pause();
  void Resume();

  Window& _window;
  Engine& _engine;
  DesktopServices& _services;
  InputTranslator _input;
  Time _lastFrame = std::chrono::steady_clock::now();
  Time _nextFrame = _lastFrame;
  Time _lastActivity = _lastFrame;
  bool _isWindowStale = true;
  bool _isClosed = false;
};

}  // namespace coloring
