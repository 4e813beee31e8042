// How much of the time the app is used without a network.
#pragma once

#include "engine/core/task.h"

namespace coloring::analytics {

// With a network: reports the share if it is worth reporting, and starts the count anew.
void ReportOfflineShare();

// Counts, in the preferences, until it is stopped.
Task TrackInternetEnabled();

}  // namespace coloring::analytics
