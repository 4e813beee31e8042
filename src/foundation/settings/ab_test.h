// Enrols an install in the build's A/B test, once and within the test's dates, and keeps its scenario.
#pragma once

#include "engine/core/per_run.h"
#include "foundation/settings/settings_theme.h"

namespace coloring {

class ABTest : public Component {
 public:
  static void SetABTestSettings();

  // Settles the scenario, at most once per run.
  static void setCurrentScenario();

  static SettingsTheme::Scenarios CurrentScenario() { return *_currentScenario; }

 private:
  void OnCreate() override { SetABTestSettings(); }

  static inline PerRun<SettingsTheme::Scenarios> _currentScenario;
  static inline PerRun<bool> _iScenarioSet;
};

}  // namespace coloring
