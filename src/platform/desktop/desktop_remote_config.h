// Remote configuration as a JSON object on a web server or in a file. The active values are kept in a file of our own.
#pragma once

#include <thread>

#include "platform/desktop/download.h"
#include "platform/desktop/main_thread_queue.h"
#include "platform/desktop/remote_values.h"
#include "platform/file_system.h"

namespace coloring {

class DesktopRemoteConfig : public RemoteValuesReader {
 public:
  struct Config {
    std::string source;
    DownloadLimits limits;
  };

  // The queue must not deliver after this object has ended.
  DesktopRemoteConfig(Config config, FileSystem& files, MainThreadQueue& completions);

  void Fetch(double cacheAgeSeconds) override;
  std::optional<FetchInfo> LastFetch() const override { return _lastFetch; }
  void ActivateFetched() override;

  // Blocks until the result of the fetch under way, if any, is in the queue.
  void WaitForFetch();

 private:
  struct Document {
    std::string json;
    RemoteValues values;
    std::int64_t fetchedAt = 0;
  };

  void EndSoon(FetchStatus status);
  void TakeOver(const DownloadResult& download);
  std::string KeptPath() const { return _files.InternalFolder() + "/remote_config.json"; }

  Config _config;
  FileSystem& _files;
  MainThreadQueue& _completions;
  std::optional<FetchInfo> _lastFetch;
  std::optional<Document> _fetched;
  std::string _keptJson;
  std::int64_t _throttledUntil = 0;
  std::jthread _worker;
};

}  // namespace coloring
