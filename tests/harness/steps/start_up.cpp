/*
 * Waits for the loading screen, the splash and the delayed jobs, then runs frames so that their
 * last changes take effect.
 */
#include "harness/steps/start_up.h"

#include "catalogue/startup/app_start_delayed_method_handler.h"
#include "harness/shown_nodes.h"

namespace coloring {

void WaitUntilStarted(AppHarness& app) {
  app.WaitUntil([] {
    return !IsShown("LoadingScreen") && !IsShown("Splash") && !AppStartDelayedMethodHandler::HasWaitingJobs();
  });
  app.RunFrames();
}

}  // namespace coloring
