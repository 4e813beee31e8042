/*
 * Picks a title and a text by stepping through lists of key endings and looking up the translation
 * of the full key. Both kinds of notification move the same two counters, whose positions
 * therefore carry over between lists of different lengths.
 */
#include "services/notifications/notification_texts.h"

#include <fmt/core.h>

#include <array>

#include "foundation/helpers/language_manager.h"
#include "foundation/helpers/velkor_tools_general.h"

namespace coloring {
namespace {

// Each word ends a translation key, such as "Notification.general.title.relax", so a new word
// needs a translation under that key.
constexpr auto GeneralTitleKeys = std::to_array<std::string_view>({"color", "relax", "whitespace", "coloringbook"});
constexpr auto GeneralTextKeys = std::to_array<std::string_view>({"color", "doctor", "whitespace"});
constexpr auto NewTitleKeys = std::to_array<std::string_view>({"new", "surprise", "present"});
constexpr auto NewTextKeys = std::to_array<std::string_view>({"brighter", "designs", "beautiful", "color"});

}  // namespace

NotificationTitleText LocalNotificationTextGenerator::GetNewNotification() {
  return {Next(*titleCounter, "Notification.new.title", NewTitleKeys),
          Next(*textCounter, "Notification.new.text", NewTextKeys)};
}

NotificationTitleText LocalNotificationTextGenerator::GetGeneralNotification() {
  return {Next(*titleCounter, "Notification.general.title", GeneralTitleKeys),
          Next(*textCounter, "Notification.general.text", GeneralTextKeys)};
}

std::string LocalNotificationTextGenerator::Next(std::size_t& counter, std::string_view prefix,
                                                 std::span<const std::string_view> keys) {
  // The step comes before the pick, so a counter at 0 gives the second key. After the fourth
  // general title it stands at 3, and the next new title makes it 4, past that list's three keys,
  // so it wraps to 0.
  if (++counter >= keys.size()) counter = 0;
  return VelkorToolsGeneral::ConvertUTFCodesInString(
      LanguageManager::GetTranslatedText(fmt::format("{}.{}", prefix, keys[counter]), ""));
}

}  // namespace coloring
