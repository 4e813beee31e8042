// Sequences that span frames, written as coroutines:
//
//   Task Door::Open() { co_await Seconds(0.5f); Swing(); }     ...     StartTask(Open());
//
// A task runs at once up to its first wait and dies with its owner. No capturing lambda may be a coroutine, and
// parameters are taken by value: both would be gone after the first wait.
#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace coloring {

// Does nothing until it is started, or awaited by another task.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
      };
      return ReturnToCaller{{}, caller};
    }
    void return_void() {}
    [[noreturn]] void unhandled_exception() { throw; }

    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (_coroutine) _coroutine.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    _coroutine.promise().caller = caller;
    return _coroutine;
  }
  void await_resume() const {}

 private:
  friend struct RunningTask;
  explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

// What a task awaits. Every wait lasts at least until the next frame.
struct [[nodiscard]] Wait : std::suspend_always {
  int frames = 1;
  float seconds = 0;
  float realSeconds = 0;

  void await_suspend(std::coroutine_handle<> waiter) const;
};

inline Wait NextFrame() { return {}; }
inline Wait Frames(int count) { return {.frames = count}; }
inline Wait Seconds(float seconds) { return {.seconds = seconds}; }
inline Wait RealSeconds(float seconds) { return {.realSeconds = seconds}; }

struct RunningTask;

// Lets its holder stop a started task. Dropping it changes nothing.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<RunningTask> task) : _task(std::move(task)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<RunningTask> _task;
};

class Tasks {
 public:
  static TaskHandle Start(const Object& owner, Task task);

  // For the engine: resumes the tasks whose wait is over, in the order they were started.
  static void ResumeDue();

  // For the engine: frees the tasks that have ended, while their owners' memory is still there.
  static void Sweep();
};

}  // namespace coloring
