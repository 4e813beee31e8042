/*
 * Switches the log by build, writes messages to it, and times steps with one shared timer.
 * TimerInit starts that timer over and CurrentTimerStatus reports against it, so a second
 * TimerInit replaces the first. Outside beta builds both return before they touch the clock or the
 * timer.
 */
#include "foundation/helpers/velkors_debug.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "foundation/settings/app_settings.h"

namespace coloring {
namespace {

struct StepTimer {
  std::string timerName;
  double timer = 0;
  double prevStepTime = 0;
  int timesRead = 0;
};

PerRun<StepTimer> steps;

// The frame's own time stands still within a frame, which is where slow steps are.
double SecondsNow() { return static_cast<double>(Clock::UnixMicroseconds()) / 1e6; }

}  // namespace

void VelkorsDebug::Initialize() { Log::SetEnabled(AppSettings::IsRunningAsBeta()); }

void VelkorsDebug::Log(std::string_view msg) { Log::Info("{}", msg); }
void VelkorsDebug::Log(std::string_view msg, float msgFloat) { Log::Info("{} : {}", msg, msgFloat); }

void VelkorsDebug::TimerInit(std::string_view timerName) {
  if (!AppSettings::IsRunningAsBeta()) return;
  const double now = SecondsNow();
  *steps = {.timerName = std::string(timerName), .timer = now, .prevStepTime = now};
  Log(fmt::format("{}-{}: TIMER INITIALIZED", steps->timesRead, timerName), 0);
}

void VelkorsDebug::CurrentTimerStatus(std::string_view msg) {
  if (!AppSettings::IsRunningAsBeta()) return;
  const double now = SecondsNow();
  // exchange stores now as the start of the next step and returns the old start. After a start at
  // 10, calls at 12 and 15 log steps of 2 and 3 and totals of 2 and 5. The subtraction is done in
  // double because a float cannot tell neighbouring seconds apart at the size of a Unix time.
  const auto stepTime = static_cast<float>(now - std::exchange(steps->prevStepTime, now));
  Log(fmt::format("{}-{}: {}  // STEPTIME {} //", ++steps->timesRead, steps->timerName, msg, stepTime),
      static_cast<float>(now - steps->timer));
}

}  // namespace coloring
