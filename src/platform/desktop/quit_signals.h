// SIGINT, SIGTERM and SIGHUP end a run as closing its window does, but without asking: the host pauses the app, which
// saves then, and quits it. Every host of the app on the desktop hears them through this.
#pragma once

namespace coloring {

// From now on. A SIGHUP that is ignored, as under nohup, stays ignored.
void CatchQuitSignals();

// Since CatchQuitSignals(). A host checks this between frames, and runs none after it.
bool IsQuitSignalled();

}  // namespace coloring
