// The completions that services have for the app. The host delivers them between two frames.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace coloring {

class MainThreadQueue {
 public:
  // From any thread.
  void Post(std::function<void()> completion) {
    const std::lock_guard lock(_mutex);
    _posted.push_back(std::move(completion));
  }

  // In the order of posting. What a completion posts waits for the next delivery.
  void Deliver() {
    for (const auto& completion : Take()) completion();
  }

  void Clear() { Take(); }

 private:
  std::vector<std::function<void()>> Take() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_posted, {});
  }

  std::mutex _mutex;
  std::vector<std::function<void()>> _posted;
};

}  // namespace coloring
