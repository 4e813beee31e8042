// What the navigator's screens mean to the canvas.
#pragma once

#include "foundation/ports/navigator.h"

namespace coloring {

inline bool IsDrawingScreen(ScreenType screen) {
  return screen == ScreenType::canvas || screen == ScreenType::MandalCreator;
}

// From a page of any kind to the index.
bool HasLeftColoring(ScreenName from, ScreenName to);

// A drawing is on the screen, being loaded or being saved. The news that the index is back comes seconds late, so this
// has to be asked before letting go of the drawing.
bool IsCanvasInUse();

}  // namespace coloring
