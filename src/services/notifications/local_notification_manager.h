// Plans the reminders anew whenever the app goes to the background or quits: one for each release of pages, and one on
// most other days of the first two months.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "foundation/helpers/date_time.h"
#include "platform/notification_service.h"

namespace coloring {

struct NotificationTitleText;

class LocalNotificationManager : public Singleton<LocalNotificationManager> {
 public:
  struct Config {
    bool fireNotificationsInSecondsForTesting = false;  // In a beta build, a day lasts ten seconds.
  };

  explicit LocalNotificationManager(Config config) : _config(config) {}

  void SetLocalNotifications();
  void SetLocalNotification(int afterSeconds, int daysFromAppStart, const NotificationTitleText& words,
                            std::string_view notificationType);
  static Notification CreateNotification(std::int64_t fireAfterSec, std::string_view notificationAtDay,
                                         const NotificationTitleText& words, std::string_view notificationType,
                                         RepeatInterval repeatInterval);

  // The user has opened the app from this one.
  static void AppendNotificationResult(const Notification& notification);

  // ---- The service's own operations

  static void InitLocalNotifications();
  static void RegisterNotificationTypes(int kinds) { NotificationService::Get().RegisterKinds(kinds); }
  static int EnabledNotificationTypes() { return NotificationService::Get().EnabledKinds(); }
  static std::string ScheduleLocalNotification(const Notification& request) {
    return NotificationService::Get().Schedule(request);
  }
  static void CancelLocalNotification(const std::string& id) { NotificationService::Get().Cancel(id); }
  static void CancelAllLocalNotifications() { NotificationService::Get().CancelAll(); }
  static void ClearNotifications() { NotificationService::Get().ClearShown(); }
  static void RegisterForRemoteNotifications() { NotificationService::Get().RegisterForRemote(); }
  static void UnregisterForRemoteNotifications() { NotificationService::Get().UnregisterForRemote(); }

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnPause(bool isPaused) override;

  bool IsTestMode() const;
  void PlanNewPageNotifications();
  void PlanReminders();
  void PlanIfAhead(DateTime from, int day, NotificationTitleText (*words)(), std::string_view goal);

  Config _config;
  bool _busySettingNotifications = false;
  std::vector<std::string> _scheduledNotificationIDList;
};

}  // namespace coloring
