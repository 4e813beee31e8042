/*
 * Moves and scales its own node, the container of the page, for gestures, animations and resets.
 * Show sets position and scale together; the gesture methods then push the page back inside the
 * screen area and raise OnZoomChanged. Dragging and pinching leave their last movement in
 * `_glide`, which OnUpdate plays out frame by frame. A gesture has to record its start values
 * first, since later calls work relative to them.
 */
#include "canvas/zoom_controller.h"

#include <algorithm>

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "engine/core/application.h"
#include "engine/scene/node_tweens.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/model/current_drawing_model.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/remote/remote_settings.h"

namespace coloring {
namespace {

glm::vec2 ViewportPosition() { return CanvasBackground::Instance()->DeviceMaxDrawingViewPortPosition(); }

}  // namespace

void ZoomController::OnStart() { SetDefaultMinZoomScale(); }

void ZoomController::OnUpdate() {
  if (const auto step = _glide.Step()) {
    GetNode().SetLocalPosition(GetNode().LocalPosition() + *step);
    KeepWithinScreenBorders();
  }
}

// ---- Limits

void ZoomController::SetMinZoomFactor(float minFactor) {
  *_minZoomFactor = minFactor;
  *_maxZoomFactor = static_cast<float>(RemoteSettings::Settings().max_zoomfactor) - 1 + minFactor;
}

// Takes the smaller ratio, so that the whole node fits: a viewport of 1000 by 800 and a node of
// 500 by 200 give 2 and 4, hence 2.
void ZoomController::SetMinZoomFactor(const Node& refTransform) {
  const glm::vec2 fit =
      CanvasBackground::Instance()->DeviceMaxDrawingViewPortSize() / (refTransform.Size() * refTransform.WorldScale());
  SetMinZoomFactor(std::min(fit.x, fit.y));
  ZoomOut();
}

void ZoomController::SetDefaultMinZoomScale() {
  // A running tween or glide would go on moving the page after the reset.
  Tweens::Kill(GetNode());
  _glide.Stop();
  SetMinZoomFactor(MINZoomFactorDefault);
  ZoomOut();
}

// Closes gaps between the page and the area that the zoomed-out drawing covers. Without a drawing,
// or with an empty area, the page stays where it is.
void ZoomController::KeepWithinScreenBorders() {
  const auto& drawing = Coloring::Instance()->CurrentDrawing();
  if (!drawing) return;
  const Rect area = Rect::Around(drawing->DrawingWorldSpaceCornersZoomedOut);
  if (area.IsEmpty()) return;

  const Rect page = GetNode().WorldBounds();
  glm::vec2 position = GetNode().Position();
  for (const int axis : {0, 1}) {
    const bool hasGapBefore = page.min[axis] > area.min[axis], hasGapAfter = page.max[axis] < area.max[axis];
    // The position is the centre of the page: with an area from 0 to 100 and a page from 10 to
    // 130, it becomes 60 and the page starts at 0.
    if (hasGapBefore) position[axis] = area.min[axis] + page.Size()[axis] / 2;
    if (hasGapAfter) position[axis] = area.max[axis] - page.Size()[axis] / 2;
    // Ends the glide on this axis only, so the page can still slide along the edge.
    if (hasGapBefore || hasGapAfter) _glide.StopAlong(axis);
  }
  GetNode().SetPosition(position);
}

// ---- Views

void ZoomController::Show(View view) {
  GetNode().SetPosition(view.position);
  GetNode().SetScale(glm::vec2(view.scale));
}

void ZoomController::ZoomOut() {
  SetZoom(MinZoomFactor());
  OnZoomChanged.Raise();
}

void ZoomController::SetZoom(float factor) { Show({ViewportPosition(), factor}); }

void ZoomController::RegisterCurrentZoomStatus() { _previousView = {GetNode().Position(), CurrentZoomFactor().x}; }

void ZoomController::RestorePreviousZoomStatus() { Show(_previousView); }

// Also stores `_smallZoomFactor`. The view is lowered by SMALL_FACTOR times a fortieth of the
// screen's height, which is 40 pixels of 1600 before the factor.
ZoomController::View ZoomController::SmallView() {
  _smallZoomFactor = MinZoomFactor() * SMALL_FACTOR;
  const float lowering = SMALL_FACTOR * static_cast<float>(Screen::Height()) / 40;
  return {ViewportPosition() - glm::vec2(0, lowering), _smallZoomFactor};
}

void ZoomController::GoToSmallDirectly() { Show(SmallView()); }

void ZoomController::AnimateToSmall(Action afterAnimation) {
  AnimateTo(SmallView(), 0.1f, true, std::move(afterAnimation));
}

void ZoomController::AnimateToZoomOut(bool bumpAtEnd, Action afterAnimation) {
  AnimateTo({ViewportPosition(), MinZoomFactor()}, 0.15f, bumpAtEnd, std::move(afterAnimation));
}

// Stops whatever else moves the page, and raises OnZoomChanged at the start. With a bump, the
// scale first goes to 90% of its target and takes another 0.1 seconds to reach it;
// `afterAnimation` waits for that as well.
void ZoomController::AnimateTo(View view, float seconds, bool bump, Action afterAnimation) {
  Node& container = GetNode();
  Tweens::Kill(container);
  _glide.Stop();
  OnZoomChanged.Raise();
  TweenPosition(container, view.position, seconds);
  const Tween scaling = TweenScale(container, bump ? 0.9f * view.scale : view.scale, seconds);
  (bump ? scaling.Then(TweenScale(container, view.scale, 0.1f)) : scaling).OnComplete(std::move(afterAnimation));
}

void ZoomController::AnimateBump() {
  OnZoomChanged.Raise();
  const glm::vec2 scale = CurrentZoomFactor();
  const Tween swell = TweenScale(GetNode(), 1.03f * scale, 0.08f);
  swell.Then(TweenScale(GetNode(), scale, 0.08f));
}

// Goes up one whole step, or back to the zoomed-out view when that would pass the maximum: with a
// maximum of 5.8, scale 5 goes back.
void ZoomController::ZoomInEditor() {
  const float scale = CurrentZoomFactor().x + 1;
  Show(scale > MaxZoomFactor() ? View{ViewportPosition(), MinZoomFactor()} : View{GetNode().Position(), scale});
  KeepWithinScreenBorders();
  OnZoomChanged.Raise();
}

// ---- Gestures

void ZoomController::SetZooming(bool zooming) {
  _zooming = zooming;
  if (zooming) AnalyticsHandler::SetZoomUsed();
}

void ZoomController::SetStartMultitouchValues(glm::vec2 finger1, glm::vec2 finger2) {
  _pinch = {glm::distance(finger1, finger2), CurrentZoomFactor().x, (finger1 + finger2) / 2.f};
  _panOnly = false;
}

void ZoomController::Zoom(glm::vec2 finger1, glm::vec2 finger2) {
  // A start distance of zero would be divided by below.
  if (!_zooming || PopupLayer::Get().IsPopupOpen() || _pinch.startDistance == 0) return;
  const glm::vec2 midpoint = (finger1 + finger2) / 2.f;
  const float spread = glm::distance(finger1, finger2) / _pinch.startDistance;
  // Fingers that go from 200 to 300 apart turn a start scale of 2 into 3.
  const float wanted = std::max(spread * _pinch.startScale, MinZoomFactor());

  // Beyond the maximum the fingers only drag. The pinch is restarted every frame, so that bringing
  // them together zooms out at once, without first making up for the extra spread.
  if (wanted > MaxZoomFactor() && _panOnly) {
    _pinch = {glm::distance(finger1, finger2), MaxZoomFactor(), midpoint};
    return HandleSingleFingerDragging(midpoint);
  }

  // The point of the page between the fingers stays between them.
  const float scale = std::min(wanted, MaxZoomFactor());
  const glm::vec2 position = GetNode().Position();
  // With the page at 0, the midpoint resting at 100 and the scale doubling, the step is 100. The
  // page goes to -100, and the point that was 100 from its centre is now 200 away, still at 100.
  // At an unchanged scale the page just follows the midpoint.
  const glm::vec2 step =
      (midpoint - position) * (scale / CurrentZoomFactor().x - 1) - (midpoint - _pinch.previousMidpoint);
  Show({position - step, scale});
  // Only a pinch that has hardly changed the scale glides on. The push comes before the border
  // check, which may cancel it along an axis.
  if (std::abs(scale / _pinch.startScale - 1) < ZoomEpsilonPushForce) _glide.Push(-step);
  KeepWithinScreenBorders();
  _pinch.previousMidpoint = midpoint;

  _panOnly = wanted > MaxZoomFactor();
  if (_panOnly) {
    _pinch = {glm::distance(finger1, finger2), scale, midpoint};
    // Later frames drag from here, so the grip has to match the position just shown.
    SetStartDraggingPosition(midpoint);
  }
  OnZoomChanged.Raise();
}

// Remembers the grip: with the page at 50 and the finger at 20 it is 30, so a finger at 25 puts
// the page at 55.
void ZoomController::SetStartDraggingPosition(glm::vec2 fingerPosition) {
  _fingerToContainer = GetNode().LocalPosition() - fingerPosition;
}

void ZoomController::HandleSingleFingerDragging(glm::vec2 fingerPosition) {
  const glm::vec2 target = fingerPosition + _fingerToContainer;
  // A smaller move leaves the last push alone, so a nearly still frame before the release does not
  // swallow a flick. The push needs the old position and is therefore taken before the page moves.
  if (glm::distance(fingerPosition, _lastKnownFingerPosition) > Glide::InertiaCutOff) {
    _glide.Push(target - GetNode().LocalPosition());
  }
  _lastKnownFingerPosition = fingerPosition;
  GetNode().SetLocalPosition(target);
  KeepWithinScreenBorders();
  OnZoomChanged.Raise();
}

}  // namespace coloring
