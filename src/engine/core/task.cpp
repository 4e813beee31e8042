#include "engine/core/task.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/per_run.h"

namespace coloring {

struct RunningTask {
  RunningTask(const Object& owner, Task task) : owner(owner), root(std::move(task)), waiter(root._coroutine) {}

  bool IsOver() const { return !owner || root._coroutine.done(); }
  bool IsDue() const {
    // Sums of frame times fall a hair short of the round numbers that waits are given in.
    constexpr double kSlack = 1e-6;
    return Clock::FrameCount() >= frame && Clock::Time() + kSlack >= time && Clock::RealTime() + kSlack >= realTime;
  }

  Handle<const Object> owner;
  Task root;
  std::coroutine_handle<> waiter;  // The innermost of the tasks that await each other.
  int frame = 0;
  double time = 0;
  double realTime = 0;
};

namespace {

PerRun<std::vector<std::shared_ptr<RunningTask>>> tasks;
PerRun<RunningTask*> current;

void Resume(RunningTask& task) {
  RunningTask* const outer = std::exchange(*current, &task);
  task.waiter.resume();
  *current = outer;
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
  RunningTask& task = **current;
  task.waiter = waiter;
  task.frame = Clock::FrameCount() + (frames > 1 ? frames : 1);
  task.time = Clock::Time() + seconds;
  task.realTime = Clock::RealTime() + realSeconds;
}

bool TaskHandle::IsRunning() const {
  const auto task = _task.lock();
  return task && !task->IsOver();
}

void TaskHandle::Stop() {
  if (const auto task = _task.lock()) task->owner = nullptr;
}

TaskHandle Tasks::Start(const Object& owner, Task task) {
  const auto running = std::make_shared<RunningTask>(owner, std::move(task));
  tasks->push_back(running);
  if (!running->IsOver()) Resume(*running);
  return TaskHandle(running);
}

void Tasks::ResumeDue() {
  for (const auto started = *tasks; const auto& task : started) {
    if (!task->IsOver() && task->IsDue()) Resume(*task);
  }
}

void Tasks::Sweep() {
  // The copy frees them after the list is in order again: a local's destructor may start another task.
  const auto all = *tasks;
  std::erase_if(*tasks, [](const auto& task) { return task->IsOver(); });
}

}  // namespace coloring
