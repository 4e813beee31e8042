/*
 * Starts, draws and keeps a complete line within each move; it bypasses FinishLine, so the dots
 * are not registered with the creator for width changes.
 */
#include "mandala/drawers/point_mandala_drawer.h"

#include "mandala/rotation_space.h"

namespace coloring {

void PointMandalaDrawer::DrawMove(glm::vec2 touchPosition) {
  constexpr int kAboveAllLines = 5;
  DrawStartLine();
  CurrentLine().Draw(DotAt(ScreenToRotationSpace(touchPosition)));
  CurrentLine().Finish(_curColor, kAboveAllLines);
  KeepLine();
}

}  // namespace coloring
