// Notifications that the system shows at a planned time.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace coloring {

// Flags.
namespace notification_kind {
inline constexpr int kBadge = 1, kSound = 2, kAlert = 4;
}

enum class RepeatInterval { None };

struct Notification {
  std::int64_t fireTime = 0;  // Microseconds since 1970-01-01 00:00 UTC.
  RepeatInterval repeatInterval = RepeatInterval::None;
  std::string alertBody;
  std::string contentTitle;
  std::string tickerText;
  std::string largeIcon;
  std::string sound;
  std::string actionLabel;  // Empty for no action.
  std::map<std::string, std::string> userInfo;
};

class NotificationService : public Service<NotificationService> {
 public:
  static inline StaticEvent<const Notification&> DidLaunchWithLocalNotification;
  static inline StaticEvent<const Notification&> DidLaunchWithRemoteNotification;
  static inline StaticEvent<const Notification&> DidReceiveLocalNotification;
  static inline StaticEvent<const Notification&> DidReceiveRemoteNotification;

  // The device token, and the error if there was one.
  static inline StaticEvent<const std::string&, const std::string&> DidFinishRegisterForRemoteNotifications;

  virtual void RegisterKinds(int kinds) = 0;
  virtual int EnabledKinds() const = 0;

  // Returns its identifier. May throw.
  virtual std::string Schedule(const Notification& notification) = 0;
  virtual void Cancel(const std::string& id) = 0;
  virtual void CancelAll() = 0;

  // Takes away those that are being shown.
  virtual void ClearShown() = 0;

  virtual void RegisterForRemote() = 0;
  virtual void UnregisterForRemote() = 0;
};

}  // namespace coloring
