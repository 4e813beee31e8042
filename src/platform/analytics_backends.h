// The two services that usage is reported to. Main thread only. No call blocks or fails, and a completion is called on
// the main thread, between two frames of the same run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/service.h"

namespace coloring {

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;

  bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The app analytics service. Parameters keep their order, and a name may occur twice.
class AppAnalytics : public Service<AppAnalytics> {
 public:
  virtual void CheckDependencies(std::function<void(bool allAvailable)> completion) = 0;
  virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetCurrentScreen(std::string_view screen, std::string_view screenClass) = 0;
};

// The social network's app events. Parameters are a dictionary: of two with one name, the later counts.
class SocialAnalytics : public Service<SocialAnalytics> {
 public:
  virtual void Initialize(std::function<void()> completion) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace coloring
