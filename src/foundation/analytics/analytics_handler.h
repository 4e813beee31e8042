// The one place through which the app reports usage. No call fails or blocks; how much is sent follows the remote key
// analytics_mode, and to which backends the key analytics_services.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/analytics/log_type.h"
#include "foundation/analytics/user_coloring_information.h"

namespace coloring {

enum class AnalyticMode { Off, Min, Max };
enum class AnalyticsService { Firebase, Facebook };

class AnalyticsHandler : public Component {
 public:
  static constexpr bool AnalyticsTurnedON = true;
  static constexpr int kNoNumber = -9999;

  // While the mode is not yet known or the backends start. Later events are dropped: those of the start say the most.
  static constexpr std::size_t kMaxQueuedEvents = 500;

  // At most once per run, when the analytics service is ready.
  static inline StaticEvent<> OnAnalyticsBackendInitialized;

  // ---- Events, sent in Max mode only. One logged before the mode is known waits for it.

  // A parameter that has neither a text nor a number is sent as "Yes".
  static void LogDefaultActivityEvent(LogType activity, std::string_view parameter = {},
                                      std::optional<std::string_view> paramStringValue = {},
                                      int paramIntValue = kNoNumber);

  // Once per install: the preference `sentKey` is stored as the event goes out, so that one that is dropped is
  // logged again in a later run.
  static void LogDefaultActivityEventOnce(std::string_view sentKey, LogType activity, std::string_view parameter = {},
                                          std::optional<std::string_view> paramStringValue = {},
                                          int paramIntValue = kNoNumber);

  // LogAction(action_category::kColoring, "Undo click")
  static void LogAction(std::string_view category, std::string_view action) {
    LogDefaultActivityEvent(LogType::UI2020_Action, category, action);
  }

  static void LogScreen(std::string_view screen);

  // To the social SDK alone.
  static void LogDefaultDoubleActivityEvent(LogType activity, std::string_view parameter1,
                                            std::optional<std::string_view> stringValue, std::string_view parameter2,
                                            float floatValue);

  // Whatever the mode, and never queued.
  static void PushDefaultActivityEventsToServers(LogType activity, std::string_view parameter = {},
                                                 std::optional<std::string_view> paramStringValue = {},
                                                 int paramIntValue = kNoNumber);

  // ---- The page being coloured

  static void ResetUserColoringActions(std::string_view coloringName, std::string_view coloringType, float startTime);
  static void StartedPaintingNewColoringPage(std::string_view coloringType, std::string_view coloringName,
                                             std::string_view categoryName);
  static void FinishedPaintingColoringPage();

  static UserColoringInformation& CurrentUserColoringInformation() { return *_usage; }
  static void SetEyeDropperUsed(bool used) { _usage->UsedEyeDropper = used; }
  static void SetTextToolUsed(bool used) { _usage->UsedTextTool = used; }
  static void SetLineToolUsed(bool used) { _usage->UsedLineTool = used; }
  static void SetStampToolUsed(bool used) { _usage->UsedStampTool = used; }
  static void SetZoomUsed() { _usage->UsedZoom = true; }
  static void SetFinishBtnUsed() { _usage->UsedFinishBtn = true; }
  static void SetHomeBtnUsed() { _usage->UsedHomeBtn = true; }
  static void SetHardwareBackButtonAtNormalColoringUsed() { _usage->UsedBackBtnNormalColoring = true; }
  static void SetChangedGradient() { _usage->ChangedGradient = true; }
  static void SetCreatedCustomColor() { _usage->CreatedCustomColor = true; }

  // ---- Counters with milestones

  static void IncreaseStampsUsed();
  static void IncreaseBlankPagesUsed();
  static void IncreaseMysteryPagesUsed();

  // ---- State

  static bool IsAnalyticsTurnedOn() { return AnalyticsTurnedON; }
  static bool IsAnalyticsBackendInitialized();
  static bool AllSDKsFinishedInitialization();
  static bool IsAnalyticsServiceEnabled(AnalyticsService service);
  static AnalyticMode Mode() { return *_analyticMode; }
  static void SetAnalyticsMode();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool isPaused) override;

  Task ProcessAfterAnalyticsBackendInitialisation();
  Task WaitUntilAppLaunchedSomeTimeBeforeSendingSpecificEvents();
  void CheckIfInternetDisabled();

  static inline PerRun<AnalyticMode> _analyticMode{AnalyticMode::Off};
  static inline PerRun<bool> _isModeKnown;
  static inline PerRun<UserColoringInformation> _usage;
  TaskHandle _offlineTracker;
};

}  // namespace coloring
