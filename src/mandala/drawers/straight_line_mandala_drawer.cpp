/*
 * Draws a two-point line whose start snaps once, on the first move, and whose end follows the
 * finger freely until it snaps on release.
 */
#include "mandala/drawers/straight_line_mandala_drawer.h"

#include "mandala/mandala_creator.h"
#include "mandala/rotation_space.h"

namespace coloring {

void StraightLineMandalaDrawer::DrawMove(glm::vec2 touchPosition) {
  auto& [from, to] = _linePoints;
  to = ScreenToRotationSpace(touchPosition);
  if (!StartLineDrawn()) {
    DrawStartLine();
    // The direction of the first move decides where the start snaps; later moves leave it there.
    from = MandalaCreator::Instance()->NearestLinePointInDirection(PointStartTouch(), to - PointStartTouch());
  }
  CurrentLine().Draw(_linePoints);
}

void StraightLineMandalaDrawer::DrawEnd() {
  if (!StartLineDrawn()) return DrawDot();
  MandalaCreator& creator = *MandalaCreator::Instance();
  auto& [from, to] = _linePoints;
  // Searches onwards along the line from its end, before the points are marked, so that the line
  // cannot snap to itself.
  to = creator.NearestLinePointInDirection(to, to - from);
  creator.adLinePoints(_linePoints);
  FinishLine(_linePoints);
}

}  // namespace coloring
