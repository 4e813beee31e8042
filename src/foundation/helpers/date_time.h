// A date and time of day as the user's clock shows it, on the Gregorian calendar, in the years 1 to 9999.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace coloring {

// The difference of two DateTimes.
struct TimeSpan {
  std::chrono::microseconds length{};

  constexpr double TotalSeconds() const { return std::chrono::duration<double>(length).count(); }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
  constexpr double TotalHours() const { return TotalMinutes() / 60; }
  constexpr double TotalDays() const { return TotalHours() / 24; }

  // Whole days, towards zero.
  constexpr int Days() const { return static_cast<int>(length / std::chrono::days(1)); }
};

class DateTime {
 public:
  // MinValue.
  constexpr DateTime() : DateTime(1, 1, 1) {}

  // The parts must form a date; see FromParts for those that may not.
  constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
      : _time(std::chrono::local_days(std::chrono::year(year) / month / day) +
              std::chrono::seconds((hour * 60 + minute) * 60 + second)) {}

  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static constexpr DateTime MinValue() { return {}; }
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }

  static DateTime FromUnixMicroseconds(std::int64_t microseconds);
  std::int64_t ToUnixMicroseconds() const;

  // The stored form: bit 63 marks a local time, bits 0 to 61 count 100-nanosecond ticks since 0001-01-01 00:00 UTC.
  std::int64_t ToBinary() const;
  static std::optional<DateTime> FromBinary(std::int64_t binary);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  DateTime Date() const;  // The same day at midnight.

  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
  DateTime AddDays(double days) const { return AddHours(days * 24); }
  constexpr TimeSpan operator-(DateTime earlier) const { return {_time - earlier._time}; }
  auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm

  // Patterns: yyyy yy, MMMM MMM (English names) MM M, dddd ddd (English weekday) dd d, HH, mm, ss. The rest is copied.
  std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

  // Takes the patterns yyyy, MM, dd, HH, mm and ss. Nothing unless the whole text matches and is a date.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

 private:
  using Time = std::chrono::local_time<std::chrono::microseconds>;

  constexpr explicit DateTime(Time time) : _time(time) {}
  std::chrono::year_month_day Calendar() const;
  std::chrono::hh_mm_ss<std::chrono::microseconds> TimeOfDay() const;
  std::string Field(char letter, std::size_t length) const;

  Time _time;
};

}  // namespace coloring
