// An engine without a display, on a simulated clock, and what a person can do to it. Positions are screen pixels from
// the bottom left.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/engine.h"
#include "platform/desktop/headless_gl_context.h"

namespace coloring {

// "2021-03-05 14:07:09", in local time, as microseconds since 1970. Throws for anything else.
std::int64_t ParseLocalTime(std::string_view text);

class SimulatedRun {
 public:
  static constexpr int kFramesPerSecond = 60;

  // That a finger stays down in a tap, and that runs after it is lifted.
  static constexpr int kTouchFrames = 2;

  SimulatedRun();
  virtual ~SimulatedRun();

  // ---- Runs. The screen size and the seed count from the next start.

  glm::ivec2 screenSize{1080, 1920};
  std::uint64_t seed = 1;

  void Start();
  virtual void Quit();
  void Restart();
  bool IsRunning() const { return _engine != nullptr; }
  Engine& GetEngine() const;

  // ---- Time. The date starts at 2021-03-05 14:07:09, and goes on from run to run.

  void RunFrames(int count = 1);
  void RunSlowFrame(double seconds);
  void Wait(double seconds);

  // Runs frames until the condition holds. Throws when it still does not after that many seconds.
  void WaitUntil(const std::function<bool()>& condition, double timeout = 20);

  // These two move the date only; no frame runs.
  void SetNow(std::string_view localTime) { _now = ParseLocalTime(localTime); }
  void SkipHours(double hours);

  // ---- Fingers. Each gesture runs its frames, and two more after the last finger is lifted.

  void Tap(glm::vec2 point);
  void Hold(glm::vec2 point, double seconds);

  // The finger is lifted while it moves, so what it drags may glide on.
  void Drag(glm::vec2 from, glm::vec2 to, int frames = 10);

  // One finger through the points, one a frame.
  void Stroke(std::span<const glm::vec2> points);

  // Two fingers side by side about a centre, from one distance between them to another.
  void Pinch(glm::vec2 center, float fromDistance, float toDistance, int frames = 10);

  // One finger's change, seen by the next frame. These run none.
  void FingerDown(glm::vec2 point, int id = 0);
  void FingerMove(glm::vec2 point, int id = 0);
  void FingerUp(int id = 0);

  // ---- Keys. Each runs a frame; typing throws while no keyboard is open.

  void Back();
  void Type(std::string_view text);
  void Backspace(int count = 1);
  void Enter();

  // ---- The app goes to the background and loses focus; it comes back. No frame runs.

  virtual void Pause();
  void Resume();

 protected:
  // The engine exists and its scene is empty.
  virtual void OnStarted() {}

  virtual void RunFrame(double seconds);

  // Without a frame; the next one is that much longer.
  void PassTime(double seconds);

 private:
  void LiftAndSettle(std::initializer_list<int> ids);

  std::int64_t _now;
  double _secondsSinceLastFrame = 0;
  std::optional<HeadlessGlContext> _gl;
  std::unique_ptr<Engine> _engine;
};

}  // namespace coloring
