#include "harness/steps/start_up.h"

#include "harness/shown_nodes.h"

namespace coloring {
namespace {

// The jobs begin after 10 frames, and take a tenth of a second each.
constexpr double kDelayedJobsSeconds = 1;

}  // namespace

void WaitUntilStarted(AppHarness& app) {
  app.Wait(kDelayedJobsSeconds);
  app.WaitUntil([] { return !IsShown("Splash"); });
}

}  // namespace coloring
