/*
 * Judges screen changes and whether the canvas is still needed.
 */
#include "canvas/screens.h"

#include "canvas/coloring.h"
#include "foundation/storage/save_load.h"

namespace coloring {

bool HasLeftColoring(ScreenName from, ScreenName to) {
  using enum ScreenName;
  return to == Index && (from == Mystery || from == EmptyColoringPage || from == NormalColoring);
}

bool IsCanvasInUse() {
  // Loader and storage are asked only when no drawing screen is active.
  return IsDrawingScreen(Navigator::Get().ActiveScreen()) || Coloring::Instance()->BusyLoadingColoringPage() ||
         SaveLoad::Instance()->BusySaving();
}

}  // namespace coloring
