/*
 * Sets up the state of a run, drives each frame through a fixed order of phases and tears
 * everything down in Quit.
 */
#include "engine/engine.h"

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer_system.h"

namespace coloring {
namespace {

// Tasks go first: destroying a coroutine runs the destructors of its locals, which may still refer
// to the owner.
void FreeWhatHasEnded() {
  Tasks::Sweep();
  Scene::FreeDestroyed();
}

}  // namespace

Engine::Engine(Config config) {
  Log::SetEnabled(false);
  *Screen::_size = config.screenSize;
  Resources::SetRoot(std::move(config.resourceFolder));
  Random::Seed(config.seed);
  Clock::SetWallClock(std::move(config.wallClock));
}

// The body runs before the members are destroyed, so `_storage` still exists while Quit works.
Engine::~Engine() { Quit(); }

void Engine::Step(double secondsSinceLastFrame) {
  // The clock moves first, since the waits of tasks and the tweens below both read it.
  Clock::Advance(secondsSinceLastFrame);
  InputFeed::BeginFrame();
  LifeCycle::Start();
  PointerSystem::Dispatch();
  LifeCycle::Update();
  // Before the tweens, so that a tween started by a resumed task already moves in this frame.
  Tasks::ResumeDue();
  Tweens::Advance(Clock::DeltaTime());
  LifeCycle::Start();
  LifeCycle::LateUpdate();
  LifeCycle::Start();
  Layout::Resolve();
  FreeWhatHasEnded();
}

void Engine::SetFocus(bool hasFocus) {
  if (std::exchange(*Application::_hasFocus, hasFocus) != hasFocus) LifeCycle::Focus(hasFocus);
}

void Engine::SetPaused(bool isPaused) {
  if (std::exchange(*Application::_isPaused, isPaused) == isPaused) return;
  if (isPaused) {
    PointerSystem::CancelClicks();
    InputFeed::LiftAllFingers();
  }
  LifeCycle::Pause(isPaused);
}

void Engine::Quit() {
  LifeCycle::Quit();
  Scene::Root().DestroyChildren();
  Tweens::KillAll();
  FreeWhatHasEnded();
}

}  // namespace coloring
