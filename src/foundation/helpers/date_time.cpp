/*
 * Implements a date and time that holds the local wall clock in microseconds. Clock readings are
 * shifted by the local offset on the way in, and ToUnixMicroseconds undoes that on the way out.
 * The binary form goes through universal time, so a stored value read in another time zone shows
 * that zone's clock. Formatting and parsing both walk a pattern in runs of equal letters, and
 * parsed numbers pass the checks of FromParts before a value is made.
 */
#include "foundation/helpers/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <tuple>

#include "engine/core/clock.h"
#include "foundation/helpers/strings.h"

namespace coloring {
namespace {

namespace chrono = std::chrono;

constexpr auto kMonths =
    std::to_array<std::string_view>({"January", "February", "March", "April", "May", "June", "July", "August",
                                     "September", "October", "November", "December"});
// Starts with Sunday because the weekday encoding used as an index in Field counts Sunday as 0.
constexpr auto kWeekdays =
    std::to_array<std::string_view>({"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"});

// The letters that stand for a part of the date, in the order of FromParts.
constexpr std::string_view kFieldLetters = "yMdHms";

constexpr std::int64_t kTicksPerMicrosecond = 10;
constexpr std::int64_t kTicksPerDay = 864'000'000'000;
// Ticks count from the first day of year 1, so this moves the zero point between that day and the
// Unix epoch.
constexpr std::int64_t kTicksBefore1970 = 719'162 * kTicksPerDay;
constexpr std::int64_t kTickRange = std::int64_t{1} << 62;
constexpr std::uint64_t kLocalTimeBit = std::uint64_t{1} << 63;

// The length of the run of equal characters that the text starts with.
std::size_t RunLength(std::string_view text) { return std::min(text.find_first_not_of(text.front()), text.size()); }

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // The ranges are tested first, because the chrono types hold only small values. The final test
  // knows the length of months: 29 February passes for 2024 and fails for 2023.
  const bool isDate =
      within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && (chrono::year(year) / month / day).ok();
  if (!isDate || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

DateTime DateTime::Now() { return FromUnixMicroseconds(Clock::UnixMicroseconds()); }

DateTime DateTime::FromUnixMicroseconds(std::int64_t microseconds) {
  const chrono::microseconds universal(microseconds);
  // Rounds down, not towards zero, so a moment just before 1970 falls in the second before it.
  const std::time_t seconds = chrono::floor<chrono::seconds>(universal).count();
  std::tm local{};
  localtime_r(&seconds, &local);
  // Adds the offset that applies at that very moment, daylight saving included. At two hours east,
  // 0 becomes 02:00 on 1 January 1970.
  return DateTime(Time(universal + chrono::seconds(local.tm_gmtoff)));
}

std::int64_t DateTime::ToUnixMicroseconds() const {
  std::tm local{.tm_sec = Second(),
                .tm_min = Minute(),
                .tm_hour = Hour(),
                .tm_mday = Day(),
                .tm_mon = Month() - 1,
                .tm_year = Year() - 1900,
                .tm_isdst = -1};
  // The -1 above leaves it to the library whether daylight saving applies. The tm structure holds
  // whole seconds only, so the microseconds are added back here.
  return (chrono::seconds(std::mktime(&local)) + TimeOfDay().subseconds()).count();
}

std::int64_t DateTime::ToBinary() const {
  std::int64_t ticks = ToUnixMicroseconds() * kTicksPerMicrosecond + kTicksBefore1970;
  // Early on the first day of year 1, universal time can lie before tick zero. At two hours east,
  // midnight gives -72,000,000,000; adding the range keeps the top bits free, and FromBinary takes
  // it off again.
  if (ticks < 0) ticks += kTickRange;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalTimeBit);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
  // Only values marked as local time, as ToBinary writes them, are accepted.
  if ((static_cast<std::uint64_t>(binary) & kLocalTimeBit) == 0) return std::nullopt;
  std::int64_t ticks = binary & (kTickRange - 1);
  // Values in the last day of the range are the wrapped negative ones. A day is enough, as offsets
  // from universal time are shorter than that.
  if (ticks > kTickRange - kTicksPerDay) ticks -= kTickRange;
  const DateTime time = FromUnixMicroseconds((ticks - kTicksBefore1970) / kTicksPerMicrosecond);
  if (time < MinValue() || time.Year() > 9999) return std::nullopt;
  return time;
}

chrono::year_month_day DateTime::Calendar() const { return chrono::year_month_day(chrono::floor<chrono::days>(_time)); }
// Subtracts the midnight before, so the result is not negative for dates before 1970 either.
chrono::hh_mm_ss<chrono::microseconds> DateTime::TimeOfDay() const { return chrono::hh_mm_ss(_time - Date()._time); }

int DateTime::Year() const { return static_cast<int>(Calendar().year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay().hours().count()); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay().minutes().count()); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay().seconds().count()); }
DateTime DateTime::Date() const { return DateTime(chrono::floor<chrono::days>(_time)); }

DateTime DateTime::AddSeconds(double seconds) const {
  return DateTime(_time + chrono::round<chrono::microseconds>(chrono::duration<double>(seconds)));
}

std::string DateTime::Field(char letter, std::size_t length) const {
  // Pads with zeros to the run's length but does not cut: 7 in a run of two gives 07, and 11 in a
  // run of one stays 11.
  const auto number = [length](int value) { return fmt::format("{:0{}}", value, length); };
  const auto name = [length](std::string_view full) { return std::string(length == 3 ? full.substr(0, 3) : full); };
  switch (letter) {
    case 'y':
      return number(length > 2 ? Year() : Year() % 100);
    case 'M':
      return length > 2 ? name(kMonths[Month() - 1]) : number(Month());
    case 'd':
      return length > 2 ? name(kWeekdays[chrono::weekday(chrono::local_days(Calendar())).c_encoding()]) : number(Day());
    case 'H':
      return number(Hour());
    case 'm':
      return number(Minute());
    case 's':
      return number(Second());
    default:
      // Any other character is repeated as it stood, which is how separators get through.
      return std::string(length, letter);
  }
}

// For 5 March 2024, dd-MM-yyyy gives 05-03-2024. There is no way to quote text, so a field letter
// inside a word is replaced too.
std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const std::size_t length = RunLength(pattern);
    text += Field(pattern.front(), length);
    pattern.remove_prefix(length);
  }
  return text;
}

// Needs text and pattern of equal length, so each run of the pattern covers its own piece of the
// text. Fields must be digits: a pattern with MMM does not accept Mar.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return std::nullopt;
  // Parts that the pattern leaves out stay at the first of January of year 1, midnight.
  std::array parts{1, 1, 1, 0, 0, 0};
  for (std::size_t at = 0, length = 0; at < pattern.size(); at += length) {
    length = RunLength(pattern.substr(at));
    const std::string_view piece = text.substr(at, length);
    if (const std::size_t part = kFieldLetters.find(pattern[at]); part != std::string_view::npos) {
      if (!IsDigits(piece)) return std::nullopt;
      // A number that cannot be read becomes -1, which FromParts rejects for every part.
      parts[part] = ParseNumber(piece).value_or(-1);
    } else if (piece != pattern.substr(at, length)) {
      return std::nullopt;
    }
  }
  return std::apply(FromParts, parts);
}

}  // namespace coloring
