// Remote configuration whose server is the test. A fetch ends before the next frame.
#pragma once

#include "platform/desktop/main_thread_queue.h"
#include "platform/desktop/remote_values.h"

namespace coloring {

class FakeRemoteConfig : public RemoteValuesReader {
 public:
  explicit FakeRemoteConfig(MainThreadQueue& completions) : _completions(completions) {}

  // What the next fetch brings: `served = {{"max_zoomfactor", "9"}, {"save_as_raw", "false"}}`.
  RemoteValues served;
  FetchStatus outcome = FetchStatus::Success;  // With Pending, the fetch never ends.
  int fetchCount = 0;

  using RemoteValuesReader::SetActiveValues;

  void Fetch(double /*cacheAgeSeconds*/) override {
    ++fetchCount;
    _lastFetch = FetchInfo{};
    _completions.Post([this] {
      _lastFetch = FetchInfo{.status = outcome};
      if (outcome == FetchStatus::Success) _fetched = served;
    });
  }
  std::optional<FetchInfo> LastFetch() const override { return _lastFetch; }
  void ActivateFetched() override {
    if (_fetched) SetActiveValues(*_fetched);
  }

  void EndRun() {
    _lastFetch.reset();
    _fetched.reset();
  }

 private:
  MainThreadQueue& _completions;
  std::optional<FetchInfo> _lastFetch;
  std::optional<RemoteValues> _fetched;
};

}  // namespace coloring
