// What is reported about the install itself: once, and as it grows older.
#pragma once

namespace coloring::analytics {

void LogAppVersionDetails();

// Both wait for a run in which the analytics service is ready and enabled.
void SetFirstRunUserProperties();
void LogRetention();

}  // namespace coloring::analytics
