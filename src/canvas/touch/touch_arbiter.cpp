#include "canvas/touch/touch_arbiter.h"

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "canvas/ports/object_editors.h"
#include "canvas/screens.h"
#include "canvas/zoom_controller.h"
#include "engine/core/clock.h"
#include "foundation/ports/popup_layer.h"

namespace coloring {
namespace {

ZoomController& Zoom() { return *ZoomController::Instance(); }

// The n-th oldest finger that is still on the screen.
const Touch* FingerDown(int n) {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Ended && n-- == 0) return &touch;
  }
  return nullptr;
}

bool IsUsingHandle(const ObjectEditor* editor) { return editor && editor->IsUsingRotateResizeTool(); }

}  // namespace

void TouchArbiter::Update() {
  if (Input::TouchCount() == 0 && _gesture == Gesture::None) return _tool.EndTouch();
  if (Input::TouchCount() > 0 && !IsSuspended()) Arbitrate();
  // In the very frame of the release, for the next one may already bring a new touch.
  if (_gesture != Gesture::None && !Input::PointerHeld()) handleEndTouch();
}

bool TouchArbiter::IsSuspended() const {
  return !_canvas.DrawingEnabled() || !IsDrawingScreen(Navigator::Get().ActiveScreen()) ||
         PopupLayer::Get().IsPopupOpen() || Coloring::Instance()->BusyLoadingColoringPage() ||
         IsUsingHandle(StampEditor::Find()) || IsUsingHandle(TextEditor::Find());
}

void TouchArbiter::Arbitrate() {
  if (_gesture == Gesture::None && (DrawerMain::pointerOverBottomGui() || DrawerMain::RaycastGameUI())) return;
  if (_gesture == Gesture::Pan && PanRestsOnBottomBar()) return;

  const bool isOneFingered = _gesture == Gesture::Paint || _gesture == Gesture::Pan;
  const bool isSettled = isOneFingered && Clock::RealTime() - _momentFirstTouch >= tresholdMultiTouch;
  if (FingerDown(1) && !isSettled) return Pinch(*FingerDown(0), *FingerDown(1));

  // What is left of a pinch never paints, and with the fill tool does not pan either.
  const bool mayPan = _gesture != Gesture::Pinch || _canvas.ActiveDrawingMode() != DrawingModes::fill;
  if (mayPan && _tool.WantsPan()) return Pan(FingerDown(0) ? FingerDown(0)->position : Input::PointerPosition());

  // A finger that slides in from a control only counts when it brings a stamp or a text along.
  const bool begins = Input::PointerPressed() || _tool.stampMotherTouched || _tool.textMotherTouched;
  if (_gesture == Gesture::Paint || (_gesture == Gesture::None && begins)) Paint();
}

bool TouchArbiter::PanRestsOnBottomBar() {
  const bool wasOnBar = std::exchange(_fingerIsSwipingOnBottomGUI, DrawerMain::pointerOverBottomGui());
  if (_fingerIsSwipingOnBottomGUI) {
    Zoom().EnablePush();
  } else if (wasOnBar) {
    Zoom().ResetPush();
    Zoom().SetStartDraggingPosition(Input::PointerPosition());
  }
  return _fingerIsSwipingOnBottomGUI;
}

void TouchArbiter::Paint() {
  // The stroke ends with its own finger: it must not jump to another that rests on the screen.
  const Touch& touch = Input::Touches().front();
  _tool.handleDrawingAction({touch.position, Input::PointerPressed(), touch.phase == TouchPhase::Ended});
  if (std::exchange(_gesture, Gesture::Paint) == Gesture::Paint) return;
  Zoom().ResetPush();
  _momentFirstTouch = Clock::RealTime();
  DrawerMain::OnDrawingStarted.Raise();
}

void TouchArbiter::Pan(glm::vec2 position) {
  const Gesture previous = std::exchange(_gesture, Gesture::Pan);
  _momentFirstTouch = Clock::RealTime();
  if (previous != Gesture::Pan) {
    Zoom().ResetPush();
    Zoom().SetStartDraggingPosition(position);
  }
  Zoom().HandleSingleFingerDragging(position);
  if (previous == Gesture::Paint) _tool.cancelCurrentDrawingAction();
  if (previous != Gesture::Pan) DrawerMain::OnSingleFingerDragStarted.Raise();
}

void TouchArbiter::Pinch(const Touch& first, const Touch& second) {
  const Gesture previous = std::exchange(_gesture, Gesture::Pinch);
  const bool hasSameFingers = _pinchFingers == std::array{first.id, second.id} && second.phase != TouchPhase::Began;
  if (previous == Gesture::Pinch && hasSameFingers) return Zoom().Zoom(first.position, second.position);

  // A finger that is put down again starts from where it is now, or the page would leap.
  _pinchFingers = {first.id, second.id};
  Zoom().SetZooming(true);
  Zoom().SetStartMultitouchValues(first.position, second.position);
  if (previous == Gesture::Pinch) return;

  if (previous != Gesture::None) Zoom().Zoom(first.position, second.position);
  Zoom().ResetPush();
  DeselectStampAndText();
  if (previous == Gesture::Paint) _tool.cancelCurrentDrawingAction();
  DrawerMain::OnMultiFingerInputStarted.Raise();
}

void TouchArbiter::handleEndTouch() {
  Log::Info("Drawermain End Touch...");
  _gesture = Gesture::None;
  _fingerIsSwipingOnBottomGUI = false;
  _tool.EndTouch();
  Zoom().EnablePush();
  Zoom().SetZooming(false);
  Zoom().ResetStartMultitouchValues();
}

}  // namespace coloring
