/*
 * Builds a stroke from touch points, redraws its curve with each accepted move and snaps its ends
 * to lines in the creator's snap grid. A line is started by the first DrawMove, or by DrawEnd if
 * there was none. Finish keeps the final points for later use and closes the line.
 */
#include "mandala/drawers/freehand_mandala_drawer.h"

#include "mandala/mandala_creator.h"
#include "mandala/rotation_space.h"

namespace coloring {
namespace {

constexpr float kMinLineSegmentLengthAsFactorOfThickness = 1;

MandalaCreator& Creator() { return *MandalaCreator::Instance(); }

// All but the last stretch, onto which the line's own end would snap.
void MarkInSnapGrid(const FreehandPath& path) {
  const float tail = 2 * static_cast<float>(Creator().DistanceForLineSnap()) * ZoomScale();
  Creator().adLinePoints(path.Curve(), 0, path.LastIndexBeyond(tail));
}

}  // namespace

void FreehandMandalaDrawer::AppStart(std::string baseName) {
  SetBaseLineName(std::move(baseName));
  MasterMandalaDrawer::AppStart();
}

void FreehandMandalaDrawer::DrawBegin(glm::vec2 touchPosition, int sortingOrder) {
  MasterMandalaDrawer::DrawBegin(touchPosition, sortingOrder);
  // A new stroke may snap its start again, even if the last one ended as a continuation.
  _isContinuation = false;
}

void FreehandMandalaDrawer::StartPath() {
  DrawStartLine();
  _path = FreehandPath(PointStartTouch());
}

void FreehandMandalaDrawer::DrawMove(glm::vec2 touchPosition) {
  // The full line is finished first and its last touch point becomes the new start, from which
  // StartPath then goes on.
  if (IsLineFull()) ContinueInNewLine();
  if (!StartLineDrawn()) StartPath();
  const glm::vec2 point = ScreenToRotationSpace(touchPosition);
  const float leastStep = LineThickness() * kMinLineSegmentLengthAsFactorOfThickness;
  // With a thickness of 4, a point 4 away is dropped and one 5 away is kept. This also keeps out
  // repeated points, which would give no direction.
  if (glm::distance(_path.TouchPoints().back(), point) <= leastStep) return;
  _path.Add(point);
  // The second point is the first to give the stroke a direction, which SnapStart needs.
  if (_path.TouchPoints().size() == 2 && !_isContinuation) SnapStart();
  CurrentLine().Draw(_path.Curve());
}

// Neither side of the joint snaps: that could tear the stroke apart.
void FreehandMandalaDrawer::ContinueInNewLine() {
  MarkInSnapGrid(_path);
  Finish(_path.Curve());
  SetPointStartTouch(_path.TouchPoints().back());
  _isContinuation = true;
}

void FreehandMandalaDrawer::DrawEnd() {
  if (!StartLineDrawn()) StartPath();
  // A touch that never moved far enough has no direction to snap along and becomes a dot.
  if (_path.TouchPoints().size() < 2) return Finish(DotAt(PointStartTouch()));
  // Marked before the end snaps, so that the end can find the line's own beginning.
  MarkInSnapGrid(_path);
  SnapEnd();
  Finish(_path.Curve());
}

void FreehandMandalaDrawer::SnapStart() {
  const std::vector<glm::vec2>& curve = _path.Curve();
  _path.MoveStart(Creator().NearestLinePointInDirection(curve[0], curve[1] - curve[0]));
}

void FreehandMandalaDrawer::SnapEnd() {
  const std::vector<glm::vec2>& curve = _path.Curve();
  // Looks onward along the last stretch, so the curve must have at least two points.
  _path.MoveEnd(Creator().NearestLinePointInDirection(curve.back(), curve.back() - curve.end()[-2]));
}

void FreehandMandalaDrawer::Finish(std::vector<glm::vec2> points) {
  _splinePointsOfLastLine = std::move(points);
  FinishLine(_splinePointsOfLastLine);
}

void FreehandMandalaDrawer::setSplinePointsDirectAndDrawOnLastLine(std::vector<glm::vec2> newSplinePoints) {
  // The stored points change along with the drawn line, so the getter keeps matching what is
  // shown.
  _splinePointsOfLastLine = std::move(newSplinePoints);
  LastLine().Draw(_splinePointsOfLastLine);
}

}  // namespace coloring
