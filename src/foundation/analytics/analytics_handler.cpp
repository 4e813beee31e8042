/*
 * Decides for each usage event whether to drop it, queue it or send it to the backends. Creation
 * starts the backends and two polling tasks: one announces that the analytics backend is ready,
 * the other waits for all SDKs, sets the mode, logs the first session and empties the queue. The
 * mode is also set when the splash loader hides, and whichever comes first decides whether the
 * queue is kept. The mode and the queue are shared by the static methods, so events can be logged
 * before the backends are up.
 */
#include "foundation/analytics/analytics_handler.h"

#include <algorithm>
#include <deque>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "foundation/analytics/backends.h"
#include "foundation/analytics/install_reports.h"
#include "foundation/analytics/offline_share.h"
#include "foundation/helpers/strings.h"
#include "foundation/ports/splash.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/preference_keys.h"
#include "platform/preferences.h"

namespace coloring {
namespace {

using analytics::Backends;

constexpr double kReadinessTimeLimit = 120;
constexpr float kReadinessPollSeconds = 0.1f;
constexpr float kAllReadyPollSeconds = 0.3f;
constexpr int kFirstResumableFrame = 10;
constexpr int kSmallScreenHeight = 800;

// A default event that waits for the mode to be known or for the backends to start.
struct LogEventData {
  LogType Activity;
  std::string Parameter;
  std::optional<std::string> ParamStringValue;
  // kNoNumber stands for no number.
  int ParamIntValue;
  std::string SentKey;  // Stored once the event has gone out; empty for most.
};

PerRun<std::deque<LogEventData>> backlog;

void Send(const LogEventData& event) {
  AnalyticsHandler::PushDefaultActivityEventsToServers(event.Activity, event.Parameter, event.ParamStringValue,
                                                       event.ParamIntValue);
  if (!event.SentKey.empty()) Preferences::Get().SetInt(event.SentKey, 1);
}

void ProcessLogDefaultEventsBacklog() {
  // The queue is swapped for an empty one before the first send, so an event logged meanwhile
  // cannot disturb the loop.
  for (const LogEventData& event : std::exchange(*backlog, {})) Send(event);
}

// Finds a once-only event whose key is not stored yet because it is still queued. Ordinary events
// have an empty key and would match one another, so the caller rules that out first.
bool IsWaiting(std::string_view sentKey) {
  return std::ranges::any_of(*backlog, [sentKey](const LogEventData& event) { return event.SentKey == sentKey; });
}

void LogFirstSession() {
  if (Preferences::Get().HasKey(pref::kAnalyticsFirstSessionSent)) return;
  Preferences::Get().SetInt(pref::kAnalyticsFirstSessionSent, 1);
  // The version details go out in Min mode too, while the screen event below passes the Max check
  // of the ordinary path. A height of exactly 800 counts as small.
  if (AnalyticsHandler::Mode() != AnalyticMode::Off) analytics::LogAppVersionDetails();
  AnalyticsHandler::LogDefaultActivityEvent(LogType::SmallScreen, "HeightMax800",
                                            analytics::YesOrNo(Screen::Height() <= kSmallScreenHeight));
}

}  // namespace

void AnalyticsHandler::OnCreate() {
  Splash::OnSplashLoaderHide.Subscribe(this, SetAnalyticsMode);
  Splash::OnSplashLoaderHide.Subscribe(this, &AnalyticsHandler::CheckIfInternetDisabled);
  *_usage = {};
  // Both listeners are added before the task that raises this event is started, so neither can
  // miss it.
  OnAnalyticsBackendInitialized.Subscribe(this, analytics::LogRetention);
  OnAnalyticsBackendInitialized.Subscribe(this, analytics::SetFirstRunUserProperties);
  Backends::InitializeAnalyticsBackend();
  StartTask(ProcessAfterAnalyticsBackendInitialisation());
  StartTask(WaitUntilAppLaunchedSomeTimeBeforeSendingSpecificEvents());
}

void AnalyticsHandler::OnStart() { Backends::InitSocialSdk(); }

void AnalyticsHandler::OnPause(bool isPaused) {
  if (isPaused) {
    _offlineTracker.Stop();
  } else if (Clock::FrameCount() >= kFirstResumableFrame) {
    // A resume before frame 10 does nothing, so one that arrives during startup does not repeat
    // the calls of OnCreate and OnStart.
    Backends::InitializeAnalyticsBackend();
    Backends::InitSocialSdk();
    CheckIfInternetDisabled();
  }
}

// The wait ends when the backend is ready, the app loses focus or the clock reaches the limit. The
// readiness is checked again afterwards, since the last two also end the loop.
Task AnalyticsHandler::ProcessAfterAnalyticsBackendInitialisation() {
  while (!IsAnalyticsBackendInitialized() && Application::HasFocus() && Clock::RealTime() < kReadinessTimeLimit) {
    co_await Seconds(kReadinessPollSeconds);
  }
  if (IsAnalyticsBackendInitialized()) OnAnalyticsBackendInitialized.Raise();
}

Task AnalyticsHandler::WaitUntilAppLaunchedSomeTimeBeforeSendingSpecificEvents() {
  while (!AllSDKsFinishedInitialization()) co_await Seconds(kAllReadyPollSeconds);
  // The order matters: setting the mode may discard the queue, the first session's event then
  // lines up behind what is left, and the last call sends them all in the order they were logged.
  SetAnalyticsMode();
  LogFirstSession();
  ProcessLogDefaultEventsBacklog();
}

void AnalyticsHandler::CheckIfInternetDisabled() {
  analytics::ReportOfflineShare();
  // This runs at the end of the splash and again on resuming, so the earlier tracker is stopped
  // first and two never run side by side.
  _offlineTracker.Stop();
  _offlineTracker = StartTask(analytics::TrackInternetEnabled());
}

bool AnalyticsHandler::IsAnalyticsBackendInitialized() { return Backends::IsAppReady(); }
bool AnalyticsHandler::AllSDKsFinishedInitialization() { return Backends::AllFinishedStarting(); }

bool AnalyticsHandler::IsAnalyticsServiceEnabled(AnalyticsService service) {
  // A plain search that ignores case: "Firebase,Facebook" turns on both services.
  return Contains(ToLower(RemoteSettings::Settings().analytics_services),
                  service == AnalyticsService::Firebase ? "firebase" : "facebook");
}

void AnalyticsHandler::SetAnalyticsMode() {
  const std::string mode = ToLower(RemoteSettings::Settings().analytics_mode);
  // "min" is looked for first, so a setting that contains both words gives Min. One with neither
  // gives Off.
  if (Contains(mode, "min")) {
    *_analyticMode = AnalyticMode::Min;
  } else {
    *_analyticMode = Contains(mode, "max") ? AnalyticMode::Max : AnalyticMode::Off;
  }
  // All that waits was logged before the mode was known. Once queued in Max mode, events go out whatever comes later.
  if (!std::exchange(*_isModeKnown, true) && Mode() != AnalyticMode::Max) backlog->clear();
}

void AnalyticsHandler::LogDefaultActivityEvent(LogType activity, std::string_view parameter,
                                               std::optional<std::string_view> paramStringValue, int paramIntValue) {
  LogDefaultActivityEventOnce({}, activity, parameter, paramStringValue, paramIntValue);
}

void AnalyticsHandler::LogDefaultActivityEventOnce(std::string_view sentKey, LogType activity,
                                                   std::string_view parameter,
                                                   std::optional<std::string_view> paramStringValue,
                                                   int paramIntValue) {
  // Until the mode is known this lets everything through to the queue, because Mode() still reads
  // Off by default.
  if (*_isModeKnown && Mode() != AnalyticMode::Max) return;
  // An event with a key is refused both after it was sent and while it waits, so logging it twice
  // during startup queues it once.
  if (!sentKey.empty() && (Preferences::Get().HasKey(sentKey) || IsWaiting(sentKey))) return;
  // The views are copied into strings, as the event may sit in the queue long after the caller's
  // text is gone.
  LogEventData event{activity, std::string(parameter), std::optional<std::string>(paramStringValue), paramIntValue,
                     std::string(sentKey)};
  // Behind those that wait, in the order they were logged.
  if (*_isModeKnown && AllSDKsFinishedInitialization() && backlog->empty()) {
    Send(event);
  } else if (backlog->size() < kMaxQueuedEvents) {
    // When the queue is full the new event is dropped and the older ones stay.
    backlog->push_back(std::move(event));
  }
}

void AnalyticsHandler::PushDefaultActivityEventsToServers(LogType activity, std::string_view parameter,
                                                          std::optional<std::string_view> paramStringValue,
                                                          int paramIntValue) {
  const std::string name(parameter);
  const bool hasNumber = !name.empty() && paramIntValue != kNoNumber;
  // "Yes" fills in only when there is neither text nor number: a name alone gives "Yes", a name
  // with 5 gives just 5. Without a name both flags are false, and only the standard parameters are
  // sent.
  const bool hasText = !name.empty() && (paramStringValue || !hasNumber);
  const std::string text(paramStringValue.value_or("Yes"));

  // Each backend is skipped if it is null. With both a text and a number, this one gets two
  // parameters of the same name.
  if (AppAnalytics* app = Backends::App()) {
    AnalyticsParameters parameters{analytics::FirstBuild()};
    if (hasText) parameters.push_back({name, text});
    if (hasNumber) parameters.push_back({name, paramIntValue});
    app->LogEvent(NameOf(activity), parameters);
  }
  if (SocialAnalytics* social = Backends::Social()) {
    AnalyticsParameters parameters{analytics::FirstBuildAsText(), analytics::SessionNr()};
    // Here the number wins and the text is left out, unlike above.
    if (hasNumber) {
      parameters.push_back({name, paramIntValue});
    } else if (hasText) {
      parameters.push_back({name, text});
    }
    social->LogEvent(NameOf(activity), parameters);
  }
}

void AnalyticsHandler::LogDefaultDoubleActivityEvent(LogType activity, std::string_view parameter1,
                                                     std::optional<std::string_view> stringValue,
                                                     std::string_view parameter2, float floatValue) {
  // Before the mode is known it reads Off, so such an event is dropped rather than queued.
  SocialAnalytics* const social = Mode() == AnalyticMode::Max ? Backends::Social() : nullptr;
  if (!social) return;
  AnalyticsParameters parameters{analytics::FirstBuildAsText(), analytics::SessionNr()};
  if (!parameter1.empty() && stringValue) parameters.push_back({std::string(parameter1), std::string(*stringValue)});
  // The comparison is exact, which works because a float holds -9999 without rounding.
  if (!parameter2.empty() && floatValue != kNoNumber) parameters.push_back({std::string(parameter2), floatValue});
  social->LogEvent(NameOf(activity), parameters);
}

void AnalyticsHandler::LogScreen(std::string_view screen) {
  // Screens are not queued: one shown before all SDKs have finished starting is not reported
  // later.
  if (Mode() != AnalyticMode::Max || !AllSDKsFinishedInitialization()) return;
  if (AppAnalytics* app = Backends::App()) app->SetCurrentScreen(screen, "General");
  if (SocialAnalytics* social = Backends::Social()) social->LogEvent("Screen", {{"Name", std::string(screen)}});
}

}  // namespace coloring
