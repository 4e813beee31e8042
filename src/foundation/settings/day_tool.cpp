/*
 * Turns the clock into a fractional day count and keeps the day of the first start in the
 * preference store. The getters go through EnsureCounted, so whichever runs first does the
 * counting, and a return from pause counts anew. In between the day stands still, however long the
 * app stays open.
 */
#include "foundation/settings/day_tool.h"

#include "foundation/helpers/date_time.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "platform/preferences.h"

namespace coloring {
namespace {

constexpr DateTime kDayZero{2016, 3, 31};

}  // namespace

void DayTool::SetCurrentDay() {
  const TimeSpan elapsed = DateTime::Now() - kDayZero;
  const bool countsSeconds = _config.testWithSecondsInsteadOfDays && AppSettings::IsRunningAsBeta();
  // Noon on 2016-04-02 gives 2.5.
  _currentDay = static_cast<float>(countsSeconds ? elapsed.TotalSeconds() : elapsed.TotalDays());
  _counted = true;

  if (Preferences::Get().HasKey(pref::kFirstAppStartDay)) {
    _firstAppStartDay = Preferences::Get().GetFloat(pref::kFirstAppStartDay);
    Log::Info("DayTool: the first start was on day {}", _firstAppStartDay);
    Log::Info("DayTool: it is day {}", _currentDay);
  } else {
    Log::Info("DayTool: this is the first start, on day {}", _currentDay);
    SetFirstAppStartDay(_currentDay);
  }
}

float DayTool::CurrentDay() {
  EnsureCounted();
  return _currentDay;
}

float DayTool::FirstAppStartDay() {
  EnsureCounted();
  return _firstAppStartDay;
}

void DayTool::SetFirstAppStartDay(float day) {
  _firstAppStartDay = day;
  Preferences::Get().SetFloat(pref::kFirstAppStartDay, day);
}

float DayTool::NumberOfDaysSinceFirstStart() {
  EnsureCounted();
  return _currentDay - _firstAppStartDay;
}

void DayTool::OnPause(bool isPaused) {
  if (!isPaused) SetCurrentDay();
}

void DayTool::EnsureCounted() {
  // The key is looked up as well as the flag: if the preferences are emptied during a run, the
  // next getter records the current day as the first start.
  if (!_counted || !Preferences::Get().HasKey(pref::kFirstAppStartDay)) SetCurrentDay();
}

}  // namespace coloring
