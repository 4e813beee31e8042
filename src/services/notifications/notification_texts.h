// The words of the notifications, taken in rotation so that no two in a row are alike.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/per_run.h"

namespace coloring {

struct NotificationTitleText {
  std::string Title;
  std::string Text;
};

class LocalNotificationTextGenerator {
 public:
  static NotificationTitleText GetNewNotification();
  static NotificationTitleText GetGeneralNotification();

 private:
  static std::string Next(std::size_t& counter, std::string_view prefix, std::span<const std::string_view> keys);

  // Shared by both kinds.
  static inline PerRun<std::size_t> titleCounter;
  static inline PerRun<std::size_t> textCounter;
};

}  // namespace coloring
