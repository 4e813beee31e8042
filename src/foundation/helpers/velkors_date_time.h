// Dates and durations in the fixed formats of preferences and analytics, whatever the user's language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/helpers/date_time.h"

namespace coloring {

class VelkorsDateTime {
 public:
  // 05:07, or 1:05:07 from an hour on. Whole days are dropped.
  static std::string TimeToString(float time);

  static std::string DateTimeToStringPrefs(DateTime dateTime);
  static std::string HourToStringPrefs(DateTime dateTime);
  static std::string WeekDayToStringPrefs(DateTime dateTime);

  // The current time for a text that DateTimeToStringPrefs cannot have written.
  static DateTime StringToDateTimePrefs(std::string_view strDateTime);

  // Whole seconds; 0 unless the end comes after the start.
  static std::int64_t GetDifferenceInSeconds(DateTime endDate, DateTime startDate);

  static double ConvertToUnixTimestamp(DateTime date);

  // ---- Dates as yyyyMMdd. A text that is none gives the minimum date, -1 or nothing.

  static int GetFormattedCurrentDate();
  static std::string GetFormattedCurrentDateString();
  static DateTime Convert8DateStringIntoDateTime(std::string_view dateString);
  static int GetYearFrom8StringDate(std::string_view dateString);
  static int GetMonthFrom8StringDate(std::string_view dateString);
  static int GetDayFrom8StringDate(std::string_view dateString);
  static std::optional<std::string> ReplaceYear8StringDate(std::string_view dateString,
                                                           std::string_view yearReplacement);
  static std::optional<std::string> GetMonthDayFrom8StringDate(std::string_view dateString);
};

}  // namespace coloring
