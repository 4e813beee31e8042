/*
 * Carries a placed object through selection, editing and release. A touch or a hold leads to
 * ActivateEditMode, which settles the tool and calls Select; BeginEditing then takes the snapshot
 * and shows the toolset, and EndEditing compares with that snapshot and records the change. In
 * between, OnUpdate follows the handle for as long as _handle holds a gesture. Sizes are in
 * drawing pixels while the pointer is on the screen, so zoomScale stands between the two.
 */
#include "tools/placed/placed_object.h"

#include <utility>

#include "canvas/canvas_background.h"
#include "canvas/drawer_main.h"
#include "canvas/input_key_manager.h"
#include "canvas/zoom_controller.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/widgets/pointer_system.h"
#include "foundation/analytics/analytics_handler.h"

namespace coloring {
namespace {

Node& ZoomContainer() { return ZoomController::Instance()->GetNode(); }

}  // namespace

void PlacedObject::OnCreate() {
  ZoomController::Instance()->OnZoomChanged.Subscribe(this, &PlacedObject::OnZoomContainerChanged);
  CanvasBackground::OnFinishAnimations.Subscribe(this, &PlacedObject::FinishDeselectAnimation);
  ToggleToolset(false);
}

void PlacedObject::OnUpdate() {
  if (!_isInEditMode) return;
  // A second finger pauses the handle but keeps its gesture, which goes on from the last arm.
  if (_handle && _isDragable && Input::TouchCount() <= 1) FollowHandle();
  OnZoomContainerChanged();  // An animated zoom announces only its start.
}

// ---- Selection

PlacedObject* PlacedObject::UnderPointer(std::string_view objectLayer) {
  for (const Node* hit : PointerSystem::RaycastAll(Input::PointerPosition())) {
    // The first hit on the layer decides, even if it has no PlacedObject above it and the answer
    // is null.
    if (hit->IsOnLayer(objectLayer)) return hit->GetInParents<PlacedObject>();
  }
  return nullptr;
}

void PlacedObject::OnTouchObject() {
  if (!DrawerMain::Instance()->DrawingEnabled() || _isInEditMode) return;
  InputKeyManager::OnTouchHoldToSelect.Unsubscribe(this);
  // Subscribed before the attempt below, so a touch that could not select at once may still do so
  // by being held.
  InputKeyManager::OnTouchHoldToSelect.Subscribe(this, &PlacedObject::OnTouchHoldStampToSelect);
  ActivateEditMode(false);
}

void PlacedObject::OnReleaseObjectTouch() { InputKeyManager::OnTouchHoldToSelect.Unsubscribe(this); }

void PlacedObject::OnTouchHoldStampToSelect() {
  InputKeyManager::OnTouchHoldToSelect.Unsubscribe(this);
  ActivateEditMode(true);
}

void PlacedObject::ActivateEditMode(bool force) {
  if (Input::TouchCount() > 1) return;
  const DrawerMain& canvas = *DrawerMain::Instance();
  if (force || canvas.ActiveDrawingMode() == _kind.otherTool) {
    PlacedObject* other = UnderPointer(_kind.otherLayer);
    // An object of the other kind under the finger goes first, and then the tool is not switched
    // here.
    other ? other->ActivateEditMode(false) : SwitchToOwnTool();
  }
  // Read again after the switch above, so that one touch can both change the tool and select. If
  // the tool is still another one, nothing is selected.
  if (canvas.ActiveDrawingMode() == _kind.tool) Select();
}

void PlacedObject::BeginEditing() {
  // A punch still running from the last release is completed first, so that editing starts from
  // the artwork's final scale.
  FinishDeselectAnimation();
  _isInEditMode = _isDragable = true;
  // The snapshot comes before the move to the front, so it can still hold the old drawing order.
  CreateUndoStackObjectAndSetAsLastSibling();
  OnZoomContainerChanged();
  ToggleToolset(true);
}

void PlacedObject::EndEditing(bool animate) {
  _isInEditMode = _isDragable = false;
  _handle.reset();
  // A snap is part of an edit and is recorded with it; of a new object, it is part of its making, which its own step
  // takes back. An object that was only selected is let go of as it was.
  const bool isEdited = HasChanged();
  // The exchange stands on the left so that it runs in every case and the making ends with the
  // first release. The snap comes before the recording, which then includes it.
  if (std::exchange(_isBeingMade, false) || isEdited) SnapIntoPlace();
  if (isEdited) KeepUndoStackObject();
  ToggleToolset(false);
  if (animate && Application::HasFocus()) DoDeselectAnimation();
}

void PlacedObject::DoDeselectAnimation() {
  _punch = PunchScale(Artwork(), -_parts.punchAmount * Artwork().Scale(), _parts.punch);
}

void PlacedObject::Remove() {
  DrawerMain::Instance()->addToUndoStack({.undoObject = GetNode(), .action = _kind.removal}, true);
  GetNode().SetActive(false);
}

void PlacedObject::ReportAction(std::string_view action) const {
  AnalyticsHandler::LogDefaultActivityEvent(_kind.actionLog, "Action", action);
}

// ---- Undo

void PlacedObject::CreateUndoStackObjectAndSetAsLastSibling() {
  CreateUndoStackObject();
  GetNode().SetAsLastSibling();
}

ObjectPose PlacedObject::Pose() const {
  return {GetNode().LocalPosition(), GetNode().Size(), ContainerRectRotationZ(), SortingOrder()};
}

// The size goes through SetSize and not SetSizeWithinBounds, so that a restored pose keeps its
// exact size even outside the present limits.
void PlacedObject::SetPose(const ObjectPose& pose) {
  GetNode().SetLocalPosition(pose.position);
  GetNode().SetSiblingIndex(pose.sortingOrder);
  SetRotation(pose.prevRotationZ);
  SetSize(pose.containerSize);
}

// ---- Geometry

float PlacedObject::zoomScale() { return ZoomContainer().Scale().x; }

WidthLimits PlacedObject::Limits() const {
  const float pageWidth = ZoomContainer().Size().x;
  return {_kind.shareOfPageWidth.min * pageWidth, _kind.shareOfPageWidth.max * pageWidth};
}

void PlacedObject::SetSize(glm::vec2 size) {
  GetNode().SetSize(size);
  OnZoomContainerChanged();
  OnResized();
}

// The frame is drawn at the scale of its controls, so it is measured in that scale too, to go round the object.
void PlacedObject::OnZoomContainerChanged() {
  // With a control scale of 0.5 and a zoom of 2, scale is 0.25. An object 100 wide with a
  // toolsetSize of 1 then gets a frame 400 wide, which is drawn at 100.
  const float scale = _parts.ToolsetScaleDownValue / zoomScale();
  _parts.toolset->SetScale(glm::vec2(scale));
  _parts.toolset->SetSize(GetNode().Size() * _kind.toolsetSize / scale);
}

void PlacedObject::MoveWithinPage(glm::vec2 worldPosition) {
  // Under a resting finger it must not creep by rounding, or a mere tap would leave a step to undo.
  constexpr float kLeastMove = 0.01f;
  const Rect page = ZoomContainer().WorldBounds();
  // It is the object's position that is held on the page, so its sides may hang over the edge.
  const glm::vec2 position = glm::clamp(worldPosition, page.min, page.max);
  if (glm::distance(position, GetNode().Position()) >= kLeastMove) GetNode().SetPosition(position);
}

void PlacedObject::OnClickRotateResizeHandle() {
  // The arm starts where the finger landed, so pressing the handle off its middle causes no jump.
  _handle.emplace(Input::PointerPosition() - GetNode().Position());
  ReportAction("RotatedResized");
}

void PlacedObject::FollowHandle() {
  const glm::vec2 finger = Input::PointerPosition(), size = GetNode().Size();
  // Brought to the screen's scale to match the arm: 300 by 400 has a diagonal of 500, so at a zoom
  // of 2 half of it is 500.
  const float halfDiagonal = glm::length(size) * zoomScale() / 2;
  const HandleGesture::Step step =
      _handle->MoveTo(finger - GetNode().Position(), halfDiagonal, !_parts.toolset->Contains(finger));
  SetRotation(ContainerRectRotationZ() + step.degrees);
  // The turn above stands even when the new width is refused. An object below the minimum may
  // grow, and Clamp then lifts it straight to the minimum: with a minimum of 100, a width of 60
  // scaled by 1.1 passes as 66 and becomes 100.
  if (step.scale != 1 && Limits().Allows(size.x, size.x * step.scale)) SetSize(Limits().Clamp(size * step.scale));
}

}  // namespace coloring
