// The unit of the frame budgets: the time that this machine takes to blend one 1080 x 1920 texture over the screen.
#pragma once

namespace coloring {

// Milliseconds. It uses plain GL, so that a slow renderer cannot widen its own budgets. No app may be running.
double MeasureFloor();

}  // namespace coloring
