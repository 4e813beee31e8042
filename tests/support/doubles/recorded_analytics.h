// Analytics backends that keep what they are sent, for a test to look at. Both start up before the next frame.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>

#include "platform/analytics_backends.h"
#include "platform/desktop/main_thread_queue.h"

namespace coloring {

struct RecordedEvent {
  std::string name;
  AnalyticsParameters parameters;

  // The last value of that name.
  std::optional<AnalyticsValue> Parameter(std::string_view parameterName) const;

  bool operator==(const RecordedEvent&) const = default;
};

void PrintTo(const AnalyticsParameter& parameter, std::ostream* out);
void PrintTo(const RecordedEvent& event, std::ostream* out);

class RecordedBackend {
 public:
  explicit RecordedBackend(MainThreadQueue& completions) : _completions(completions) {}

  std::vector<RecordedEvent> events;
  bool isAvailable = true;    // How the start-up ends.
  bool holdsStartUp = false;  // The start-up does not end while this is set.

  std::vector<std::string> Names() const;
  std::vector<RecordedEvent> Named(std::string_view name) const;

  // Whether an event of that name was sent, or one with that parameter too.
  bool Has(std::string_view name) const { return !Named(name).empty(); }
  bool Has(std::string_view name, std::string_view parameter, const AnalyticsValue& value) const;

 protected:
  void AfterStartUp(std::function<void()> completion);

 private:
  MainThreadQueue& _completions;
};

class RecordedAppAnalytics : public AppAnalytics, public RecordedBackend {
 public:
  using RecordedBackend::RecordedBackend;

  std::map<std::string, std::string> userProperties;
  std::vector<std::string> screens;

  void CheckDependencies(std::function<void(bool allAvailable)> completion) override;
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetCurrentScreen(std::string_view screen, std::string_view screenClass) override;
};

class RecordedSocialAnalytics : public SocialAnalytics, public RecordedBackend {
 public:
  using RecordedBackend::RecordedBackend;

  int activationCount = 0;

  void Initialize(std::function<void()> completion) override;
  bool IsInitialized() const override { return _isInitialized; }
  void ActivateApp() override { ++activationCount; }
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

  void EndRun() { _isInitialized = false; }

 private:
  bool _isInitialized = false;
};

}  // namespace coloring
