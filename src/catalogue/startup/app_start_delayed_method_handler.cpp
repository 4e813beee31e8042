#include "catalogue/startup/app_start_delayed_method_handler.h"

#include <utility>

namespace coloring {
namespace {

constexpr int kFramesBeforeFirstJob = 10;
constexpr float kSecondsBetweenJobs = 0.1f;

}  // namespace

void AppStartDelayedMethodHandler::AddMethod(Action runMethod, Action callBackMethod) {
  _methods->push_back({std::move(runMethod), std::move(callBackMethod)});
}

Task AppStartDelayedMethodHandler::RunJobs() {
  co_await Frames(kFramesBeforeFirstJob);
  while (!_methods->empty()) {
    const Job job = std::move(_methods->front());
    _methods->pop_front();
    if (job.RunMethod) job.RunMethod();
    if (job.CallbackMethod) job.CallbackMethod();
    co_await Seconds(kSecondsBetweenJobs);
  }
}

}  // namespace coloring
