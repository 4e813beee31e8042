/*
 * Drives the engine by hand: a test passes time and feeds input, and nothing moves until a frame
 * is run. Time has two parts, the wall clock in _now and the seconds owed to the next frame.
 * Gestures are built from finger events with frames between them, and end with a few frames in
 * which the lift takes effect.
 */
#include "support/simulated_run.h"

#include <fmt/core.h>

#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/keyboard.h"
#include "platform/desktop/resource_folder.h"

namespace coloring {
namespace {

std::int64_t Microseconds(double seconds) { return std::llround(seconds * 1e6); }

std::shared_ptr<Keyboard> OpenKeyboard() {
  auto keyboard = Keyboard::Current();
  if (!keyboard) throw std::runtime_error("No keyboard is open");
  InputFeed::PressOtherKey();
  return keyboard;
}

}  // namespace

std::int64_t ParseLocalTime(std::string_view text) {
  // A tm_isdst of -1 lets mktime find out whether summer time applies.
  std::tm time{.tm_isdst = -1};
  const std::string terminated(text);
  const char* end = strptime(terminated.c_str(), "%Y-%m-%d %H:%M:%S", &time);
  // strptime gives null on a mismatch and otherwise the place where it stopped, so trailing text
  // is refused too.
  if (!end || *end) throw std::runtime_error(fmt::format("'{}' is not a time like 2021-03-05 14:07:09", text));
  return std::mktime(&time) * std::int64_t{1'000'000};
}

SimulatedRun::SimulatedRun() : _now(ParseLocalTime("2021-03-05 14:07:09")) {}

SimulatedRun::~SimulatedRun() = default;

void SimulatedRun::Start() {
  if (IsRunning()) throw std::logic_error("The app runs already");
  // Time passed before a restart must not lengthen the first frame of the new run.
  _secondsSinceLastFrame = 0;
  _gl.emplace();
  _engine = std::make_unique<Engine>(
      Engine::Config{.screenSize = screenSize, .resourceFolder = ResourceFolder(), .seed = seed, .wallClock = [this] {
                       // Read through `this` at each call, so the engine sees every later change
                       // of _now.
                       return _now;
                     }});
  OnStarted();
}

void SimulatedRun::Quit() {
  // The engine goes first, in reverse order of Start(), so that GL is still there while it is
  // destroyed.
  _engine.reset();
  _gl.reset();
}

void SimulatedRun::Restart() {
  Quit();
  Start();
}

Engine& SimulatedRun::GetEngine() const {
  if (!IsRunning()) throw std::logic_error("The app is not running");
  return *_engine;
}

void SimulatedRun::RunFrame(double seconds) {
  PassTime(seconds);
  // Hands over all time since the last frame and resets it: PassTime(0.5) and then RunFrame(0.1)
  // make one step of 0.6 s.
  GetEngine().Step(std::exchange(_secondsSinceLastFrame, 0));
}

void SimulatedRun::PassTime(double seconds) {
  _now += Microseconds(seconds);
  _secondsSinceLastFrame += seconds;
}

void SimulatedRun::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) RunFrame(1.0 / kFramesPerSecond);
}

void SimulatedRun::RunSlowFrame(double seconds) { RunFrame(seconds); }

// Rounds to whole frames, so less than half a frame runs none.
void SimulatedRun::Wait(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

void SimulatedRun::WaitUntil(const std::function<bool()>& condition, double timeout) {
  // The condition is checked before the first frame and once more after the last, so one that
  // already holds costs no time.
  for (int frame = 0; !condition(); ++frame) {
    if (frame >= timeout * kFramesPerSecond) throw std::runtime_error(fmt::format("Waited {} s in vain", timeout));
    RunFrames();
  }
}

// Moves the wall clock alone; the next frame's step does not grow.
void SimulatedRun::SkipHours(double hours) { _now += Microseconds(hours * 3600); }

void SimulatedRun::Tap(glm::vec2 point) { Hold(point, double{kTouchFrames} / kFramesPerSecond); }

void SimulatedRun::Hold(glm::vec2 point, double seconds) {
  FingerDown(point);
  Wait(seconds);
  LiftAndSettle({0});
}

void SimulatedRun::Drag(glm::vec2 from, glm::vec2 to, int frames) {
  std::vector<glm::vec2> points;
  // Includes both ends, so 4 frames give 5 points, at 0, 0.25, 0.5, 0.75 and 1 of the way. The
  // count must be at least 1, as it is the divisor.
  for (int frame = 0; frame <= frames; ++frame)
    points.push_back(glm::mix(from, to, static_cast<float>(frame) / frames));
  Stroke(points);
}

void SimulatedRun::Stroke(std::span<const glm::vec2> points) {
  // There must be at least one point, since front() of an empty span is undefined.
  FingerDown(points.front());
  RunFrames(kTouchFrames);
  for (const glm::vec2 point : points.subspan(1)) {
    FingerMove(point);
    RunFrames();
  }
  LiftAndSettle({0});
}

void SimulatedRun::Pinch(glm::vec2 center, float fromDistance, float toDistance, int frames) {
  FingerDown(center - glm::vec2(fromDistance / 2, 0), 0);
  FingerDown(center + glm::vec2(fromDistance / 2, 0), 1);
  RunFrames(kTouchFrames);
  for (int frame = 1; frame <= frames; ++frame) {
    // Half the current distance, to either side of the center. From 200 to 400 in 2 frames around
    // x = 500, the fingers start at 400 and 600, then move to 350 and 650, then to 300 and 700.
    const glm::vec2 reach(glm::mix(fromDistance, toDistance, static_cast<float>(frame) / frames) / 2, 0);
    FingerMove(center - reach, 0);
    FingerMove(center + reach, 1);
    RunFrames();
  }
  LiftAndSettle({0, 1});
}

void SimulatedRun::LiftAndSettle(std::initializer_list<int> ids) {
  // All fingers lift before the next frame, so no frame sees a pinch with one finger left.
  for (const int id : ids) FingerUp(id);
  RunFrames(kTouchFrames);
}

void SimulatedRun::FingerDown(glm::vec2 point, int id) { InputFeed::FingerDown(id, point); }
void SimulatedRun::FingerMove(glm::vec2 point, int id) { InputFeed::FingerMove(id, point); }
void SimulatedRun::FingerUp(int id) { InputFeed::FingerUp(id); }

void SimulatedRun::Back() {
  InputFeed::PressBack();
  RunFrames();
}

void SimulatedRun::Type(std::string_view text) {
  OpenKeyboard()->Type(text);
  RunFrames();
}

void SimulatedRun::Backspace(int count) {
  // The keyboard is looked up for each key, so this throws if it closes on the way.
  for (int i = 0; i < count; ++i) OpenKeyboard()->Backspace();
  RunFrames();
}

void SimulatedRun::Enter() {
  OpenKeyboard()->Finish();
  RunFrames();
}

void SimulatedRun::Pause() {
  GetEngine().SetFocus(false);
  GetEngine().SetPaused(true);
}

void SimulatedRun::Resume() {
  // Undoes Pause() in reverse order: the engine runs again before it regains focus.
  GetEngine().SetPaused(false);
  GetEngine().SetFocus(true);
}

}  // namespace coloring
