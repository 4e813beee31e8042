/*
 * Converts dates, durations and parts of dates between DateTime, numbers and fixed text patterns.
 * The functions that read eight-character dates test the length first and then rely on fixed
 * positions: year at 0, month at 4, day at 6. Only Convert8DateStringIntoDateTime checks that the
 * parts form a real date; the others cut pieces out or parse one of them.
 */
#include "foundation/helpers/velkors_date_time.h"

#include "engine/core/log.h"
#include "foundation/helpers/strings.h"

namespace coloring {
namespace {

constexpr std::string_view kPrefsPattern = "yyyy-MM-dd HH:mm:ss";
constexpr std::string_view kCompactPattern = "yyyyMMdd";

bool HasCompactLength(std::string_view text) { return text.size() == kCompactPattern.size(); }

// A wrong length gives -1 silently, while a part that is not a number is logged as well. The range
// is not tested: "20241399" has month 13.
int PartOfCompactDate(std::string_view text, std::size_t start, std::size_t length) {
  if (!HasCompactLength(text)) return -1;
  const std::optional<int> number = ParseNumber(text.substr(start, length));
  if (!number) Log::Info("Date conversion error: '{}' is not a number", text.substr(start, length));
  return number.value_or(-1);
}

}  // namespace

std::string VelkorsDateTime::TimeToString(float time) {
  // The cast drops the fraction and the remainder drops whole days: 90061.5 becomes 90061, then
  // 3661, shown as 1:01:01.
  const std::chrono::hh_mm_ss parts(std::chrono::seconds(static_cast<std::int64_t>(time)) % std::chrono::days(1));
  const std::string minutes = fmt::format("{:02}:{:02}", parts.minutes().count(), parts.seconds().count());
  return parts.hours().count() == 0 ? minutes : fmt::format("{}:{}", parts.hours().count(), minutes);
}

std::string VelkorsDateTime::DateTimeToStringPrefs(DateTime dateTime) { return dateTime.ToString(kPrefsPattern); }
std::string VelkorsDateTime::HourToStringPrefs(DateTime dateTime) { return dateTime.ToString("HH"); }
std::string VelkorsDateTime::WeekDayToStringPrefs(DateTime dateTime) { return dateTime.ToString("dddd"); }

DateTime VelkorsDateTime::StringToDateTimePrefs(std::string_view strDateTime) {
  return DateTime::ParseExact(strDateTime, kPrefsPattern).value_or(DateTime::Now());
}

std::int64_t VelkorsDateTime::GetDifferenceInSeconds(DateTime endDate, DateTime startDate) {
  // Dividing durations truncates, so a difference of 1.9 seconds counts as 1.
  return startDate >= endDate ? 0 : (endDate - startDate).length / std::chrono::seconds(1);
}

double VelkorsDateTime::ConvertToUnixTimestamp(DateTime date) {
  const std::chrono::microseconds sinceEpoch(date.ToUnixMicroseconds());
  // floor rounds down before 1970 too, where a cast would round towards zero: half a second before
  // the epoch gives -1.
  return static_cast<double>(std::chrono::floor<std::chrono::seconds>(sinceEpoch).count());
}

int VelkorsDateTime::GetFormattedCurrentDate() {
  // Read once, so that all three parts belong to the same moment even around midnight. 5 March
  // 2024 gives (2024 * 100 + 3) * 100 + 5 = 20240305.
  const DateTime now = DateTime::Now();
  return (now.Year() * 100 + now.Month()) * 100 + now.Day();
}

std::string VelkorsDateTime::GetFormattedCurrentDateString() { return DateTime::Now().ToString(kCompactPattern); }

DateTime VelkorsDateTime::Convert8DateStringIntoDateTime(std::string_view dateString) {
  // This case returns without a log entry; a text of the right length that is no date is logged
  // below.
  if (!HasCompactLength(dateString)) return DateTime::MinValue();
  const std::optional<DateTime> date = DateTime::ParseExact(dateString, kCompactPattern);
  if (!date) Log::Info("Date conversion error: '{}' is not a date", dateString);
  return date.value_or(DateTime::MinValue());
}

int VelkorsDateTime::GetYearFrom8StringDate(std::string_view dateString) { return PartOfCompactDate(dateString, 0, 4); }
int VelkorsDateTime::GetMonthFrom8StringDate(std::string_view dateString) {
  return PartOfCompactDate(dateString, 4, 2);
}
int VelkorsDateTime::GetDayFrom8StringDate(std::string_view dateString) { return PartOfCompactDate(dateString, 6, 2); }

std::optional<std::string> VelkorsDateTime::ReplaceYear8StringDate(std::string_view dateString,
                                                                   std::string_view yearReplacement) {
  std::optional<std::string> date = GetMonthDayFrom8StringDate(dateString);
  // The replacement goes in as given, so the result has eight characters only if the new year has
  // four.
  if (date) date->insert(0, yearReplacement);
  return date;
}

std::optional<std::string> VelkorsDateTime::GetMonthDayFrom8StringDate(std::string_view dateString) {
  if (!HasCompactLength(dateString)) return std::nullopt;
  return std::string(dateString.substr(4));
}

}  // namespace coloring
