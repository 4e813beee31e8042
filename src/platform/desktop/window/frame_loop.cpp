#include "platform/desktop/window/frame_loop.h"

#include <SDL_events.h>

#include <algorithm>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/keyboard.h"
#include "engine/engine.h"
#include "engine/gfx/renderer.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/window/window.h"

namespace coloring {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;

// The app is idle once nothing has been drawn or touched for this long.
constexpr auto kQuietUntilIdle = 1s;
constexpr auto kDoze = 100ms;

// A signal does not end a wait for events, so a paused app looks this often.
constexpr int kPausedWaitMilliseconds = 200;

steady_clock::duration FramePeriod() {
  const int rate = Application::TargetFrameRate();
  return steady_clock::duration(1s) / (rate > 0 ? rate : kDefaultFrameRate);
}

}  // namespace

void FrameLoop::Run() {
  try {
    RunFrames();
  } catch (const std::exception&) {
    Pause();
    throw;
  }
  if (!Application::WantsToQuit()) Pause();
}

void FrameLoop::RunFrames() {
  while (!Application::WantsToQuit()) {
    TakeEvents();
    if (_isClosed || IsQuitSignalled()) return;
    if (_services.PollNotifications()) _window.BringToFront();
    if (Application::IsPaused()) {
      SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
      continue;
    }
    RunFrame(steady_clock::now());
    if (IsIdle()) Doze();
    // Lost time is not made up for by a burst of frames.
    _nextFrame = std::max(_nextFrame + FramePeriod(), steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
  }
}

void FrameLoop::TakeEvents() {
  _input.SetWindow(_window.GetLetterbox(), _window.SizeInPoints());
  for (SDL_Event event; SDL_PollEvent(&event);) {
    _lastActivity = steady_clock::now();
    if (event.type == SDL_QUIT) {
      AskToClose();
    } else if (event.type == SDL_WINDOWEVENT) {
      TakeWindowEvent(event.window);
    } else if (!Application::IsPaused()) {
      _input.Translate(event);
    }
  }
}

// The app may want to ask first, and the question must be seen.
void FrameLoop::AskToClose() {
  if (Application::MayClose()) {
    _isClosed = true;
    return;
  }
  Resume();
  _window.BringToFront();
}

void FrameLoop::TakeWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return Pause();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return Resume();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Resume();
      return _engine.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return _engine.SetFocus(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      _input.SetWindow(_window.GetLetterbox(), _window.SizeInPoints());
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
      _isWindowStale = true;
      return;
    default:
      return;
  }
}

void FrameLoop::RunFrame(Time time) {
  _services.DeliverCompletions();
  _input.Feed();
  _engine.Step(std::chrono::duration<double>(time - std::exchange(_lastFrame, time)).count());

  _window.SetKeepsScreenAwake(Application::KeepsScreenAwake());
  _window.SetTakesText(Keyboard::Current() != nullptr);
  _isWindowStale |= Renderer::DrawFrame();
  if (_isWindowStale || Input::TouchCount() > 0) _lastActivity = time;
  if (std::exchange(_isWindowStale, false)) _window.Present();
}

bool FrameLoop::IsIdle() const { return _lastFrame - _lastActivity > kQuietUntilIdle && !Application::WantsToQuit(); }

// Waking up costs far more than an idle frame does. So an idle app sleeps until there is input or several frames are
// due, and then runs those together: it still sees the frame rate that it asked for.
void FrameLoop::Doze() {
  const Time latest = _lastFrame + kDoze;
  SDL_WaitEventTimeout(nullptr, static_cast<int>(kDoze.count()));
  const Time awake = std::min(steady_clock::now(), latest);
  while (IsIdle() && _lastFrame + FramePeriod() * 3 / 2 < awake) RunFrame(_lastFrame + FramePeriod());
}

void FrameLoop::Pause() {
  if (Application::IsPaused()) return;
  _engine.SetFocus(false);
  _engine.SetPaused(true);
  _input.ForgetFingers();
  _window.SetKeepsScreenAwake(false);
  Preferences::Get().Save();
}

void FrameLoop::Resume() {
  if (!Application::IsPaused()) return;
  _engine.SetPaused(false);
  _engine.SetFocus(true);
  _isWindowStale = true;
}

}  // namespace coloring
