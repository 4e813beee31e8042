/*
 * Turns a sprite and a place, or a saved record, into a stamp on the page, and carries out the
 * edits that follow. Both ways of making one end in Show, which sets the picture and then its
 * size. Every change of mirroring goes through SetFlip, so that the kept flip and the scale of the
 * picture's node change together. Selecting and deselecting go through StampManager, while undo
 * compares and restores snapshots of pose and flip.
 */
#include "tools/stamp/stamp_object.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/gfx/image.h"
#include "foundation/scene_layers.h"
#include "tools/placed/saved_placement.h"
#include "tools/stamp/stamp_controller.h"
#include "tools/stamp/stamp_manager.h"

namespace coloring {
namespace {

constexpr float kShareOfScreenHeight = 0.2f;
constexpr float kLeastTouchableAlpha = 0.5f;

float ScreenHeight() { return static_cast<float>(Screen::Height()); }

}  // namespace

StampObject::StampObject(Parts parts)
    : PlacedObject({.tool = DrawingModes::stamp,
                    .otherTool = DrawingModes::text,
                    .otherLayer = object_layer::kTextArea,
                    .shareOfPageWidth = {StampManager::MIN_STAMP_SIZE_SCREENWIDTH_PERCENTAGE,
                                         StampManager::MAX_STAMP_SIZE_SCREENWIDTH_PERCENTAGE},
                    .toolsetSize = 1,
                    .removal = UndoAction::RemoveStamp,
                    .actionLog = LogType::StampAction},
                   std::move(parts)) {}

void StampObject::OnUpdate() {
  // Forgets the finger once it lifts. Otherwise the next drag would start by moving the stamp by
  // the distance between the two touches.
  if (!Input::PointerHeld()) _previousMousePosition.reset();
  PlacedObject::OnUpdate();
}

// ---- Making and saving

void StampObject::SetDefaultValues(const Sprite& sprite, glm::vec2 position) {
  MoveWithinPage(position);
  // Dividing by the zoom makes the size on the page smaller as the zoom grows: on a screen 2000
  // high it is 400 at zoom 1 and 200 at zoom 2, before the bounds are applied.
  Show(sprite, glm::vec2(kShareOfScreenHeight * ScreenHeight() / zoomScale()));
}

void StampObject::SetLoadedValues(const Sprite& sprite, const StampSaveObject& record) {
  const RelativePlacement saved = PlacementIn(record);
  if (!IsOlderForm(saved)) Log::Info("Stamp new relative position");
  const float oldestFormScale = 2 * (1 + ScreenHeight() / 2000);
  // The larger scale applies only when rotZ tests false. It grows with the screen: a height of
  // 1000 gives 2 * (1 + 0.5) = 3, and 2000 gives 4.
  Show(sprite, RestorePlacement(GetNode(), saved) * (record.rotZ ? 1 : oldestFormScale));
  // Both calls toggle instead of setting a value, so they count on the flip still being {1, 1}.
  // The argument true keeps loading from being reported as a flip by the user.
  if (record.flipX == -1.0f) FlipOnXAxis(true);
  if (record.flipY == -1.0f) FlipOnYAxis();
}

void StampObject::Show(const Sprite& sprite, glm::vec2 size) {
  StampImage().SetSprite(sprite);
  StampImage().SetLeastHitAlpha(kLeastTouchableAlpha);
  SetSizeWithinBounds(size);
}

StampSaveObject StampObject::ToRecord(int sortingOrder) const {
  // Takes the flip from the field and not from the node, so a save during the deselect animation
  // still records the settled values.
  return {SavedPlacementOf(GetNode()), _flip, SpriteName(), sortingOrder};
}

Image& StampObject::StampImage() const { return *Artwork().Get<Image>(); }

const std::string& StampObject::SpriteName() const { return StampImage().GetSprite().name; }

// ---- Selection

void StampObject::OnTouchHoldStampToSelect() {
  if (StampController* palette = StampController::Instance()) palette->SetSlowLoad(false);
  PlacedObject::OnTouchHoldStampToSelect();
}

void StampObject::SwitchToOwnTool() { DrawerMain::Instance()->ChangeDrawingModeToStamp(true); }

void StampObject::Select() { StampManager::Instance()->ActivateStampEditMode(*this); }

void StampObject::BeginEditing() {
  // Selection can begin with the finger still down, when OnUpdate has not cleared the old
  // position.
  _previousMousePosition.reset();
  PlacedObject::BeginEditing();
}

void StampObject::EndEditing(bool animate) {
  PlacedObject::EndEditing(animate);
  // Stored after the base class has finished, for ClampToLastStampActionValues to compare the next
  // edited stamp with.
  StampController::SetLastStampSizeDelta(GetNode().Size());
}

void StampObject::ClampToLastStampActionValues() {
  const glm::vec2 lastSize = StampController::LastStampSizeDelta();
  if (std::abs(lastSize.x - GetNode().Size().x) < StampController::StampClampSizeMaxDifference) {
    SetSize(lastSize);
    CheckSizeBoundaries();  // The last stamp may have been on a page of another size.
  }
  SetRotation(SnappedToQuarterTurn(ContainerRectRotationZ(), StampController::StampClampRotationMaxDifference));
}

void StampObject::DeactivateEditMode() {
  StampManager::Instance()->Deselect();
  ReportAction("DeactivatedByUser");
}

// ---- Editing

void StampObject::SetStampContainerPosition(glm::vec2 finger) {
  if (!IsDragable() || Input::TouchCount() > 1) return;
  // The exchange stores this position and returns the one before, so each step is measured from
  // the last move and not from the start of the drag.
  if (const auto previous = std::exchange(_previousMousePosition, finger)) {
    MoveWithinPage(DraggedPosition(GetNode().Position(), *previous, finger));
  }
}

void StampObject::OnPointerDownFlipButton() {
  // Keeps the stamp from following the finger that holds the button. OnPointerUpFlipButton allows
  // dragging again if the stamp is still being edited.
  SetDragable(false);
  FlipOnXAxis(false);
}

void StampObject::FlipOnXAxis(bool calledOnLoad) {
  SetFlip({-_flip.x, _flip.y});
  if (!calledOnLoad) ReportAction("FlippedX");
}

void StampObject::SetFlip(glm::vec2 flip) {
  // The animation changes the same scale, so it has to end before the new flip is written.
  FinishDeselectAnimation();
  _flip = flip;
  Artwork().SetScale(flip);
}

void StampObject::DeleteActiveStamp() {
  // Deselects first, so that the manager does not keep a removed stamp as its selection.
  StampManager::Instance()->Deselect();
  Remove();
  ReportAction("Deleted");
}

// ---- Undo

void StampObject::KeepUndoStackObject() {
  // An edit that ends where it began adds no undo step.
  if (!HasChanged()) return;
  DrawerMain::Instance()->addToUndoStack({GetNode(), UndoAction::ChangeStamp, _temporaryUndoStackObject}, true);
}

void StampObject::Undo(const UndoStackObject& record) {
  const auto& previous = record.Previous<StampUndoStackObject>();
  SetPose(previous.pose);
  // Sets the old flip outright instead of toggling, so the present flip does not matter.
  SetFlip(previous.flipXY);
}

}  // namespace coloring
