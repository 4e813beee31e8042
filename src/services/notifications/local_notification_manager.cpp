/*
 * Replaces the whole notification plan when the app is paused, and reports to analytics when a
 * notification is opened. Both planners go through PlanIfAhead, which turns a day number into a
 * delay from now and drops what is already past. Each notification carries its goal and day in its
 * user info, which is all that AppendNotificationResult needs to report it. A stored preference
 * tells a later run that there is an old plan to cancel.
 */
#include "services/notifications/local_notification_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/clock.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/ports/interstitials.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/settings/settings_theme.h"
#include "platform/preferences.h"
#include "services/notifications/notification_texts.h"

namespace coloring {
namespace {

// CreateNotification writes these keys and AppendNotificationResult reads them, possibly in a
// later run. Renaming one cuts off the notifications that are already scheduled.
constexpr const char* kGoalKey = "notificationGoal";
constexpr const char* kDayKey = "notificationAtDay";
constexpr std::string_view kNewContent = "NewContent";
constexpr std::string_view kFinishColoring = "FinishColoring";

constexpr int kLastReminderDay = 59;
constexpr int kStartUpFrames = 100;

// Shared by OnStart and OnDisable, so that what is subscribed is also unsubscribed.
auto OpeningEvents() {
  return std::array{
      &NotificationService::DidLaunchWithLocalNotification, &NotificationService::DidLaunchWithRemoteNotification,
      &NotificationService::DidReceiveLocalNotification, &NotificationService::DidReceiveRemoteNotification};
}

// Each entry pairs a batch with its release day, and only the day matters here.
bool IsReleaseDay(int day) {
  return std::ranges::any_of(SettingsTheme::DaysBeforeReleaseBatchOffColoringPages(),
                             [day](const auto& batch) { return batch.second == day; });
}

}  // namespace

void LocalNotificationManager::InitLocalNotifications() {
  RegisterNotificationTypes(notification_kind::kBadge | notification_kind::kSound | notification_kind::kAlert);
}

void LocalNotificationManager::OnStart() {
  InitLocalNotifications();
  Log::Info("Registered notification types: {}", EnabledNotificationTypes());
  // The handler is static. Passing `this` only names the owner, by which OnDisable removes the
  // subscription.
  for (const auto* event : OpeningEvents()) event->Subscribe(this, AppendNotificationResult);
  NotificationService::DidFinishRegisterForRemoteNotifications.Subscribe(
      this, [](const std::string& /*token*/, const std::string& error) { Log::Info("{}", error); });
}

void LocalNotificationManager::OnDisable() {
  for (const auto* event : OpeningEvents()) event->Unsubscribe(this);
  NotificationService::DidFinishRegisterForRemoteNotifications.Unsubscribe(this);
}

void LocalNotificationManager::OnPause(bool isPaused) {
  Log::Info("LocalNotificationManager: paused: {}", isPaused);
  // A pause during the first 100 frames leaves the plan of the previous run in place.
  if (isPaused && Clock::FrameCount() > kStartUpFrames) SetLocalNotifications();
}

void LocalNotificationManager::SetLocalNotifications() {
  // The interstitial is tested first, so returning because of it does not leave the busy flag set.
  // The flag itself turns away a nested call and is cleared at the end.
  if (Interstitials::Get().BusyWithInterstitial() || std::exchange(_busySettingNotifications, true)) return;
  if (Preferences::Get().GetInt(pref::kNotificationsHaveBeenSet) == 1) {
    // The preference outlives the process but the id list does not, so notifications from an
    // earlier run can only be cancelled all together.
    CancelAllLocalNotifications();
    _scheduledNotificationIDList.clear();
    // Back to 0 before planning. SetLocalNotification sets it to 1 again only when something has
    // really been scheduled.
    Preferences::Get().SetInt(pref::kNotificationsHaveBeenSet, 0);
  }
  const RemoteDefinitions& remote = RemoteSettings::Settings();
  if (remote.use_push_notifications_for_new_pages && !SettingsTheme::ColoringPagesInBatch().empty())
    PlanNewPageNotifications();
  if (remote.use_push_notifications_for_finish) PlanReminders();
  _busySettingNotifications = false;
}

bool LocalNotificationManager::IsTestMode() const {
  return _config.fireNotificationsInSecondsForTesting && AppSettings::IsRunningAsBeta();
}

void LocalNotificationManager::PlanNewPageNotifications() {
  // In test mode day 3 comes 30 seconds after this moment, otherwise three days after the install.
  const DateTime from = IsTestMode() ? DateTime::Now() : AppSettings::AppInstallDateTime();
  for (const auto& [batch, day] : SettingsTheme::DaysBeforeReleaseBatchOffColoringPages()) {
    PlanIfAhead(from, day, LocalNotificationTextGenerator::GetNewNotification, kNewContent);
  }
}

void LocalNotificationManager::PlanReminders() {
  for (int day = 1; day <= kLastReminderDay; ++day) {
    // A release on day 7 leaves out the reminders of days 7 and 8, while days 6 and 9 keep theirs.
    if (IsReleaseDay(day) || IsReleaseDay(day - 1)) continue;
    // Counting from the install date gives the same days however often the plan is made anew.
    PlanIfAhead(AppSettings::AppInstallDateTime(), day, LocalNotificationTextGenerator::GetGeneralNotification,
                kFinishColoring);
  }
}

void LocalNotificationManager::PlanIfAhead(DateTime from, int day, NotificationTitleText (*words)(),
                                           std::string_view goal) {
  const DateTime fireTime = IsTestMode() ? from.AddSeconds(day * 10) : from.AddDays(day);
  // For an app installed exactly 10 days ago, day 12 gives 172800 seconds, while day 10 gives zero
  // or less and is dropped.
  const double seconds = (fireTime - DateTime::Now()).TotalSeconds();
  // The upper bound keeps the cast to int valid. The words are fetched only for a notification
  // that will be set, so skipped days do not advance the text rotation.
  if (seconds > 0 && seconds < std::numeric_limits<int>::max())
    SetLocalNotification(static_cast<int>(seconds), day, words(), goal);
}

void LocalNotificationManager::SetLocalNotification(int afterSeconds, int daysFromAppStart,
                                                    const NotificationTitleText& words,
                                                    std::string_view notificationType) {
  // A failure is logged and ends only this notification, so the planning loop goes on to the next
  // day. The preference is written after scheduling has succeeded.
  try {
    const std::string day = fmt::format("DAY{}", daysFromAppStart);
    _scheduledNotificationIDList.push_back(ScheduleLocalNotification(
        CreateNotification(afterSeconds, day, words, notificationType, RepeatInterval::None)));
    Preferences::Get().SetInt(pref::kNotificationsHaveBeenSet, 1);
  } catch (const std::exception& error) {
    Log::Error("ERROR setting notification: {}", error.what());
  }
}

Notification LocalNotificationManager::CreateNotification(std::int64_t fireAfterSec, std::string_view notificationAtDay,
                                                          const NotificationTitleText& words,
                                                          std::string_view notificationType,
                                                          RepeatInterval repeatInterval) {
  // The delay is turned into an absolute time here, counted from the moment of this call.
  return {.fireTime = DateTime::Now().AddSeconds(static_cast<double>(fireAfterSec)).ToUnixMicroseconds(),
          .repeatInterval = repeatInterval,
          .alertBody = words.Text,
          .contentTitle = words.Title,
          .tickerText = words.Text,
          .largeIcon = "notification_icon.png",
          .sound = "pencilsNotification.wav",
          .actionLabel = words.Text,
          .userInfo = {{kGoalKey, std::string(notificationType)}, {kDayKey, std::string(notificationAtDay)}}};
}

void LocalNotificationManager::AppendNotificationResult(const Notification& notification) {
  Log::Info("{}", notification.alertBody);
  // A missing key reads as an empty string, so a notification without these entries matches
  // neither goal below.
  const auto infoFor = [&info = notification.userInfo](const char* key) {
    return info.contains(key) ? info.at(key) : "";
  };
  // Opening the release notification of day 12 logs "NewContent_AtDay" with "DAY12". Other goals
  // are written to the log only.
  if (const std::string goal = infoFor(kGoalKey); goal == kNewContent || goal == kFinishColoring) {
    AnalyticsHandler::LogDefaultActivityEvent(LogType::NotificationsClicked, goal + "_AtDay", infoFor(kDayKey));
  }
  if (notification.userInfo.empty()) Log::Info("NULL");
  for (const auto& [key, value] : notification.userInfo) Log::Info("{} : {}", key, value);
}

}  // namespace coloring
