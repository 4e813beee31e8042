// The switch of the log, which is on in beta builds only, and a timer for the steps of something slow.
#pragma once

#include <string_view>

namespace coloring {

class VelkorsDebug {
 public:
  static void Initialize();

  static void Log(std::string_view msg);
  static void Log(std::string_view msg, float msgFloat);

  // Each step is logged with the time since the previous one and since the start.
  static void TimerInit(std::string_view timerName);
  static void CurrentTimerStatus(std::string_view msg);
};

}  // namespace coloring
