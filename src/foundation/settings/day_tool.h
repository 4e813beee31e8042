// Counts days, with their fraction, since 2016-03-31, and remembers the day of the first start. It counts when it is
// created or first asked, whichever comes first: the app settings ask it while the scene is still being created.
#pragma once

#include "engine/scene/singleton.h"

namespace coloring {

class DayTool : public Singleton<DayTool> {
 public:
  struct Config {
    bool testWithSecondsInsteadOfDays = false;  // Beta builds only.
  };

  DayTool() = default;
  explicit DayTool(Config config) : _config(config) {}

  void SetCurrentDay();
  float CurrentDay();
  float FirstAppStartDay();
  void SetFirstAppStartDay(float day);
  float NumberOfDaysSinceFirstStart();

 private:
  void OnCreate() override { EnsureCounted(); }
  void OnPause(bool isPaused) override;
  void EnsureCounted();

  Config _config;
  bool _counted = false;
  float _firstAppStartDay = 0;
  float _currentDay = 0;
};

}  // namespace coloring
