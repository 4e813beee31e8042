// The one-time clean-ups for an install that was last run by an older build.
#pragma once

namespace coloring {

// A fresh install comes from build 0.
void MigrateFromBuild(int lastBuild);

}  // namespace coloring
