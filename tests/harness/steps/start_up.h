// From the start of the app to an index that answers.
#pragma once

#include "harness/app_harness.h"

namespace coloring {

// Until the splash has gone and the delayed start-up jobs are done.
void WaitUntilStarted(AppHarness& app);

}  // namespace coloring
