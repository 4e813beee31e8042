// The app on a fresh install, for a scenario. Only what is measured is drawn, so getting there is quick.
#pragma once

#include <functional>
#include <vector>

#include "harness/app_harness.h"
#include "measure.h"
#include "support/temp_folder.h"

namespace coloring {

// The folder is a base class only so that it is there before the harness is made, and after it has ended.
class BenchApp : public TempFolder, public AppHarness {
 public:
  BenchApp();

  // Starts the app and waits until it answers.
  void Launch();

  // The milliseconds of each frame of the action, drawn to the end, with background work going on beside them.
  std::vector<double> FramesOf(const std::function<void()>& action);
};

}  // namespace coloring
