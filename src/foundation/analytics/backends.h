// The start-up of the two analytics backends, and who of them may be sent to.
#pragma once

#include "engine/core/per_run.h"
#include "platform/analytics_backends.h"

namespace coloring::analytics {

class Backends {
 public:
  // Once per run, whatever the outcome.
  static void InitializeAnalyticsBackend();

  // Activates the app in an SDK that is running already. A start that failed is not tried again.
  static void InitSocialSdk();

  static bool IsAppReady() { return *_isAppReady; }

  // The analytics service counts as finished even if it failed.
  static bool AllFinishedStarting() { return *_appCheckFinished && *_socialSdkInitialized; }

  // Null unless that backend is ready and enabled.
  static AppAnalytics* App();
  static SocialAnalytics* Social();

 private:
  static void InitSocialSdkCallback();

  static inline PerRun<bool> _appCheckStarted;
  static inline PerRun<bool> _appCheckFinished;
  static inline PerRun<bool> _isAppReady;
  static inline PerRun<bool> _socialSdkInitStarted;
  static inline PerRun<bool> _socialSdkInitialized;
};

// The parameters that most events carry. The social SDK is usually sent the build as a text.
AnalyticsParameter FirstBuild();
AnalyticsParameter FirstBuildAsText();
AnalyticsParameter SessionNr();

inline std::string YesOrNo(bool value) { return value ? "Yes" : "No"; }
inline std::string Or(std::string_view text, std::string_view whenEmpty) {
  return std::string(text.empty() ? whenEmpty : text);
}

}  // namespace coloring::analytics
