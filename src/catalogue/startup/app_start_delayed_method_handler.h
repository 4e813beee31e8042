// Spreads start-up work that can wait over the moments after the first frames.
#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace coloring {

class AppStartDelayedMethodHandler : public Component {
 public:
  // Either action may be empty. Call it while the scene is created: once the queue has run dry, it is not read again.
  static void AddMethod(Action runMethod, Action callBackMethod = {});
  static bool HasWaitingJobs() { return !_methods->empty(); }

 private:
  struct Job {
    Action RunMethod;
    Action CallbackMethod;
  };

  void OnStart() override { StartTask(RunJobs()); }
  static Task RunJobs();

  static inline PerRun<std::deque<Job>> _methods;
};

}  // namespace coloring
