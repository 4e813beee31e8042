// Analytics backends that write one line of JSON per call to a local file. Nothing leaves the machine.
#pragma once

#include "platform/analytics_backends.h"
#include "platform/desktop/bounded_log_file.h"
#include "platform/desktop/main_thread_queue.h"

namespace coloring {

// Can log from construction on, with no step to initialize it.
class FileAppAnalytics : public AppAnalytics {
 public:
  FileAppAnalytics(BoundedLogFile file, MainThreadQueue& completions)
      : _file(std::move(file)), _completions(completions) {}

  void CheckDependencies(std::function<void(bool allAvailable)> completion) override;
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetCurrentScreen(std::string_view screen, std::string_view screenClass) override;

 private:
  BoundedLogFile _file;
  // Only referred to, so the queue must outlive this object.
  MainThreadQueue& _completions;
};

// Logging does not look at the initialized state: events are written before it is reached too.
class FileSocialAnalytics : public SocialAnalytics {
 public:
  FileSocialAnalytics(BoundedLogFile file, MainThreadQueue& completions)
      : _file(std::move(file)), _completions(completions) {}

  // The completion captures this object, which must still exist when the queue delivers.
  void Initialize(std::function<void()> completion) override;
  bool IsInitialized() const override { return _isInitialized; }
  void ActivateApp() override;
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

 private:
  BoundedLogFile _file;
  MainThreadQueue& _completions;
  // Turns true at the delivery, not in the call to Initialize, and is not reset afterwards.
  bool _isInitialized = false;
};

}  // namespace coloring
