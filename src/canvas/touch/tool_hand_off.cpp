/*
 * Routes a finger, frame by frame, by the active drawing mode: stamps and texts go to their
 * editor, fills pass the eyedropper first, and the rest become strokes. A stroke goes from press
 * to DrawBegin, DrawMove and DrawEnd, and DrawBegin is held back until the finger has moved far
 * enough or is lifted. `_stroke` carries that state between frames, and `_distance` tells the
 * touch arbiter through WantsPan when the page should move instead. Each touch has to finish in
 * EndTouch, which clears both.
 */
#include "canvas/touch/tool_hand_off.h"

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "canvas/ports/color_sampler.h"
#include "canvas/ports/object_editors.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "foundation/model/current_drawing_model.h"

namespace coloring {
namespace {

constexpr double kQuickSuccession = 0.3;
constexpr int kObjectSortingOrder = 1;

float PartOfScreenHeight(float divisor) { return static_cast<float>(Screen::Height()) / divisor; }

bool IsPicking() {
  const ColorSampler* eyeDropper = ColorSampler::Find();
  return eyeDropper && eyeDropper->EyeDropperBusy();
}

// The press has to be above the first zoomed-out corner of the drawing; without a drawing no
// stroke can begin.
bool IsAbovePageBottom(glm::vec2 position) {
  const auto& drawing = Coloring::Instance()->CurrentDrawing();
  return drawing && position.y > drawing->DrawingScreenSpaceCornersZoomedOut[0].y;
}

}  // namespace

ToolHandOff::ToolHandOff(DrawerMain& canvas)
    : _canvas(canvas), _minimumDragDistance(PartOfScreenHeight(PART_OF_SCREENHEIGHT_USED_FOR_DRAG_SHORT)) {}

void ToolHandOff::handleDrawingAction(Finger finger) {
  const DrawingModes mode = _canvas.ActiveDrawingMode();
  if (mode == DrawingModes::stamp) return handleStampAction(finger);
  if (mode == DrawingModes::text) return handleTextAction(finger);
  if (mode == DrawingModes::fill && OfferToEyeDropper(finger)) return;
  HandleStroke(finger);
}

// The modes in the default case never pan with one finger. A stamp or text that is being dragged,
// or brought from its palette, keeps the page still.
bool ToolHandOff::WantsPan() const {
  if (_distance <= _minimumDragDistance) return false;
  switch (_canvas.ActiveDrawingMode()) {
    case DrawingModes::fill:
      return !IsPicking() && !_canvas.EyeDropperEnabledByButton();
    case DrawingModes::stamp:
      return !_stroke.isDragging && !stampMotherTouched;
    case DrawingModes::text:
      return !_stroke.isDragging && !textMotherTouched;
    default:
      return false;
  }
}

// True means that the eyedropper has taken this frame and the stroke must not see it. On release
// it only takes the touch if it is busy or was switched on by its button; otherwise the tap goes
// on to fill.
bool ToolHandOff::OfferToEyeDropper(Finger finger) {
  ColorSampler* eyeDropper = ColorSampler::Find();
  if (!eyeDropper || eyeDropper->EyeDropperDisabled()) return false;
  if (finger.pressed) eyeDropper->RegisterStartTouch(finger.position);
  if (!finger.released) {
    eyeDropper->TryEyeDropperOnTouchMove(finger.position);
    return eyeDropper->EyeDropperBusy();
  }
  if (!eyeDropper->EyeDropperBusy() && !_canvas.EyeDropperEnabledByButton()) return false;
  // The fill may already have had its DrawBegin, before the eyedropper became busy.
  cancelCurrentDrawingAction();
  eyeDropper->HandleEndTouch();
  return true;
}

void ToolHandOff::handleStampAction(Finger finger) {
  if (finger.released) Log::Info("Handle: Stamp action");
  HandleObject(StampEditor::Find(), stampMotherTouched, finger);
}

void ToolHandOff::handleTextAction(Finger finger) {
  Log::Info("Handle: Text action");
  HandleObject(TextEditor::Find(), textMotherTouched, finger);
}

// Dragging moves an existing object with the finger. One that comes from the palette is begun once
// the finger has left the game UI, without setting `_stroke.drawer`, so EndTouch sends no DrawEnd
// for it.
void ToolHandOff::HandleObject(ObjectEditor* editor, bool isPaletteHeld, Finger finger) {
  if (finger.released) return EndTouch();
  if (finger.pressed) {
    _touchBeginPosition = finger.position;
    if (editor) editor->DeselectIfTouchedOutside(finger.position);
    return;
  }
  _distance = glm::distance(_touchBeginPosition, finger.position);
  if (editor && editor->IsDragable()) {
    editor->SetPosition(finger.position);
    _stroke.isDragging = true;
  } else if (isPaletteHeld && !DrawerMain::RaycastGameUI()) {
    _canvas.ActiveDrawer().DrawBegin(finger.position, kObjectSortingOrder);
    _stroke.isDrawing = true;
  }
}

void ToolHandOff::HandleStroke(Finger finger) {
  // The distance is measured only until the stroke counts as drawing, so coming back towards the
  // start does not turn it into a tap again.
  if (_stroke.hasBegun && !_stroke.isDrawing) {
    // Only the fill tool pans with one finger, so only it needs to tell a sloppy second tap from a pan. The brush and
    // the creator's drawers take quick hatching as strokes.
    const bool isQuick =
        _canvas.ActiveDrawingMode() == DrawingModes::fill && _timeStartTouch - _timeEndTouch < kQuickSuccession;
    // On a screen 1600 high the limit is 20 pixels, or 160 for a fill pressed 0.2 seconds after
    // the last release. The first touch is never quick, as `_timeEndTouch` starts at minus
    // infinity.
    _minimumDragDistance = PartOfScreenHeight(isQuick ? PART_OF_SCREENHEIGHT_USED_FOR_DRAG_LONG
                                                      : PART_OF_SCREENHEIGHT_USED_FOR_DRAG_SHORT);
    _distance = glm::distance(_touchBeginPosition, finger.position);
    _stroke.isDrawing = _distance > _minimumDragDistance;
  }
  if (finger.pressed && IsAbovePageBottom(finger.position)) {
    _timeStartTouch = Clock::RealTime();
    _touchBeginPosition = finger.position;
    _stroke.hasBegun = true;
  }
  if (finger.released) {
    _timeEndTouch = Clock::RealTime();
    // A tap gets its DrawBegin here, from SendEnd. ForgetStroke then clears the drawer, so that a
    // following EndTouch does not end the stroke twice.
    if (_stroke.hasBegun) SendEnd();
    ForgetStroke();
    DrawerMain::OnFingerUpAfterDrawing.Raise();
  } else if (_stroke.hasBegun && _stroke.isDrawing) {
    SendBegin();
    _stroke.drawer->DrawMove(finger.position);
  }
}

// Does nothing the second time in a stroke, so both moving and ending can call it.
void ToolHandOff::SendBegin() {
  if (_stroke.drawer) return;
  // Taken before DrawBegin, for a step recorded by the drawer would otherwise count as older than
  // the stroke.
  _stroke.before = {_canvas.UndoStack().Count(), _canvas.CurrentContents()};
  _stroke.drawer = &_canvas.ActiveDrawer();
  // Starts where the finger came down, so the stretch within the limit is not lost. The counter of
  // the layer goes up, which gives the next stroke there a higher order.
  _stroke.drawer->DrawBegin(_touchBeginPosition, _canvas.SortingOrder()[_stroke.drawer->SortingLayer()]++);
}

// Whatever the tool changed is in the history, and that has marked the drawing changed: a tap that fills nothing has
// nothing to save.
void ToolHandOff::SendEnd() {
  SendBegin();
  _stroke.drawer->DrawEnd();
}

// `_distance` stays as it is: during a pan the arbiter asks WantsPan every frame, and a reset
// would stop the page after the first one.
void ToolHandOff::cancelCurrentDrawingAction() {
  if (_stroke.drawer) {
    _stroke.drawer->CancelCurrentDrawingAction();
    // Unless part of a long stroke was finished and stays.
    if (_canvas.UndoStack().Count() == _stroke.before.undoSteps) _canvas.RestoreContents(_stroke.before.contents);
  }
  ForgetStroke();
}

void ToolHandOff::ForgetStroke() {
  _stroke = {};
  stampMotherTouched = false;
  _canvas.SetDragTarget(nullptr);
}

// The arbiter also calls this on every idle frame, so it must be repeatable with nothing in
// progress.
void ToolHandOff::EndTouch() {
  // The release went unseen, behind a popup say. The line drawn so far stays; a fill was never asked for.
  if (_stroke.drawer && _canvas.ActiveDrawingMode() != DrawingModes::fill) SendEnd();
  if (IsPicking()) ColorSampler::Get().HandleEndTouch();
  ForgetStroke();
  textMotherTouched = false;
  _distance = 0;
}

}  // namespace coloring
