/*
 * Runs two freehand drawers side by side, the second on reflected touches. This class draws no
 * line of its own; it passes segment changes, resets and strokes on to both. DrawBegin fixes the
 * mirror axis for the whole stroke. The normal drawer goes first when drawing, because the twin's
 * undo record shares the number of the line before it, and cancelling runs the other way round.
 */
#include "mandala/drawers/mirrored_mandala_drawer.h"

#include "mandala/mandala_creator.h"
#include "mandala/rotation_space.h"

namespace coloring {

void MirroredMandalaDrawer::AppStart() {
  MandalaCreator::Instance()->SetMirrorPencil(_mirroredDrawer);
  _normalDrawer.AppStart("normalSymmetryLine");
  _mirroredDrawer.AppStart("mirroredSymmetryLine");
  // Comes last, since it calls this class's ChangeNumberOfSegments and InitDrawer, which reach
  // into both inner drawers.
  MasterMandalaDrawer::AppStart();
}

void MirroredMandalaDrawer::ChangeNumberOfSegments(int number) {
  _normalDrawer.ChangeNumberOfSegments(number);
  _mirroredDrawer.ChangeNumberOfSegments(number);
}

void MirroredMandalaDrawer::InitDrawer() {
  _normalDrawer.InitDrawer();
  _mirroredDrawer.InitDrawer();
}

void MirroredMandalaDrawer::DrawBegin(glm::vec2 touchPosition, int sortingOrder) {
  const glm::vec2 start = ScreenToRotationSpace(touchPosition);
  // A start at the centre has no direction, and normalising a zero vector would give NaN, so the
  // vertical axis serves instead.
  _reflectionLine = NearlyEqual(start, {0, 0}) ? glm::vec2(0, 1) : glm::normalize(start);
  _normalDrawer.DrawBegin(touchPosition, sortingOrder);
  // The start lies on the mirror axis and is its own reflection, so both drawers get the same
  // touch.
  _mirroredDrawer.DrawBegin(touchPosition, sortingOrder);
}

void MirroredMandalaDrawer::DrawMove(glm::vec2 touchPosition) {
  // Together, so that their undo records stay in pairs.
  if (_normalDrawer.IsLineFull() || _mirroredDrawer.IsLineFull()) {
    _normalDrawer.ContinueInNewLine();
    _mirroredDrawer.ContinueInNewLine();
    MakeLastTwinExact();
  }
  _normalDrawer.DrawMove(touchPosition);
  _mirroredDrawer.DrawMove(RotationSpaceToScreen(Reflected(ScreenToRotationSpace(touchPosition))));
}

void MirroredMandalaDrawer::DrawEnd() {
  _normalDrawer.DrawEnd();
  _mirroredDrawer.DrawEnd();
  MakeLastTwinExact();
}

// The twin's record lies on top, and each takes back its own.
void MirroredMandalaDrawer::CancelCurrentDrawingAction() {
  _mirroredDrawer.CancelCurrentDrawingAction();
  _normalDrawer.CancelCurrentDrawingAction();
}

glm::vec2 MirroredMandalaDrawer::Reflected(glm::vec2 point) const {
  // Needs an axis of length 1. With the axis (0, 1), the point (3, 5) becomes 2 * 5 * (0, 1) - (3,
  // 5) = (-3, 5).
  return 2 * glm::dot(point, _reflectionLine) * _reflectionLine - point;
}

void MirroredMandalaDrawer::MakeLastTwinExact() {
  // Runs after both drawers have closed their line, so that the last line of each belongs to the
  // same pair.
  std::vector<glm::vec2> points = _normalDrawer.getSplinePointsOfLastLine();
  for (glm::vec2& point : points) point = Reflected(point);
  _mirroredDrawer.setSplinePointsDirectAndDrawOnLastLine(std::move(points));
}

}  // namespace coloring
