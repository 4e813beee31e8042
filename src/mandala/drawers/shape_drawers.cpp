/*
 * Stretches a closed shape from the start point to the finger and recomputes all its points on
 * every move. The points of the last move stay in _linePoints, and DrawEnd marks and finishes
 * exactly those.
 */
#include "mandala/drawers/shape_drawers.h"

#include "engine/core/application.h"
#include "engine/gfx/spline.h"
#include "mandala/mandala_creator.h"
#include "mandala/rotation_space.h"

namespace coloring {
namespace {

constexpr int kCentreSnapPartOfScreenHeight = 25;

}  // namespace

void ShapeMandalaDrawer::DrawBegin(glm::vec2 touchPosition, int sortingOrder) {
  MasterMandalaDrawer::DrawBegin(touchPosition, sortingOrder);
  // Integer division: a screen 1920 pixels high gives a radius of 76.
  const int snapRadius = Screen::Height() / kCentreSnapPartOfScreenHeight;
  if (glm::length(PointStartTouch()) < static_cast<float>(snapRadius)) SetPointStartTouch({0, 0});
}

void ShapeMandalaDrawer::DrawMove(glm::vec2 touchPosition) {
  if (!StartLineDrawn()) DrawStartLine();
  const glm::vec2 drag = ScreenToRotationSpace(touchPosition) - PointStartTouch();
  WriteEllipse(PointStartTouch(), drag * _stretch, _linePoints);
  CurrentLine().Draw(_linePoints);
}

void ShapeMandalaDrawer::DrawEnd() {
  // Without a move _linePoints holds nothing of this stroke, so a tap leaves a dot, which is not
  // marked on the snap grid.
  if (!StartLineDrawn()) return DrawDot();
  MandalaCreator::Instance()->adLinePoints(_linePoints);
  FinishLine(_linePoints);
}

}  // namespace coloring
