/*
 * Routes tool changes, colour changes, edits and undo of the canvas through one object, which
 * announces them by static events. The tools are looked up once in OnCreate, and the touches are
 * updated every frame. Two pairs of flags run beside the undo history: what the canvas holds now,
 * and what it will hold once everything is undone. Changes to the first pair go through
 * SetContents, and changes to the history are followed by AnnounceWhetherUndoable, so that
 * listeners hear of both.
 */
#include "canvas/drawer_main.h"

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/input_key_manager.h"
#include "canvas/ports/color_sampler.h"
#include "canvas/ports/fill_tool.h"
#include "canvas/ports/mandala_board.h"
#include "canvas/ports/object_editors.h"
#include "canvas/screens.h"
#include "canvas/touch/touch_arbiter.h"
#include "canvas/undo/coloring_combiner.h"
#include "canvas/zoom_controller.h"
#include "engine/gfx/graphic.h"
#include "engine/widgets/pointer_system.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/scene_layers.h"

namespace coloring {
namespace {

// The empty defaults of IDrawer cover the other calls, so using an absent tool does nothing.
class NoTool : public IDrawer {
  void ClearObjects() override {}
  void DrawBegin(glm::vec2, int) override {}
};

void ShowFillSettings(bool visible) {
  using enum InputKeyManager::Buttons;
  InputKeyManager::Instance()->UserPressedButton(visible ? FillSettingsSetVisible : FillSettingsSetInVisible);
}

}  // namespace

// Members are built in the order the class declares them: TouchArbiter receives a hub whose later
// members do not exist yet, and _noTool is ready before _activeDrawer points at it.
DrawerMain::DrawerMain(Config config)
    : _config(std::move(config)),
      _touches(std::make_unique<TouchArbiter>(*this)),
      _noTool(std::make_unique<NoTool>()),
      _activeDrawer(_noTool.get()) {}

// Defined here because the unique_ptr needs the complete TouchArbiter, which the header only
// forward declares.
DrawerMain::~DrawerMain() = default;

void DrawerMain::OnCreate() {
  _tools = {.line = &FindTool(tool_node::kLine, sorting_layer::kBackground),
            .stamp = &FindTool(tool_node::kStamp, sorting_layer::kStamps),
            .fill = &FindTool(tool_node::kFill, sorting_layer::kBackground),
            .text = &FindTool(tool_node::kText, sorting_layer::kText)};
}

IDrawer& DrawerMain::FindTool(std::string_view nodeName, std::string_view sortingLayer) {
  const Node* node = Scene::Find(nodeName);
  IDrawer* tool = node ? node->Get<IDrawer>() : nullptr;
  if (!tool) return *_noTool;
  tool->SetSortingLayer(sortingLayer);
  return *tool;
}

void DrawerMain::OnStart() {
  // The line tool becomes active without ActivateDrawer or OnChangeDrawingTool, as AppStart has
  // not run yet.
  _activeDrawer = _tools.line;
  SetActiveDrawingMode(DrawingModes::line);
  for (IDrawer* tool : {_tools.fill, _tools.stamp, _tools.line, _tools.text}) tool->AppStart();
  Navigator::OnAfterScreenChangeAnimation.Subscribe(this, &DrawerMain::HandleScreenChanged);
}

void DrawerMain::OnUpdate() { _touches->Update(); }

// ---- Tools

void DrawerMain::SetActiveDrawingMode(DrawingModes mode) {
  _activeDrawingMode = mode;
  OnDrawingModeChange.Raise(mode);
}

// The mode is announced before the pointer is swapped, so a listener of OnDrawingModeChange that
// asks for ActiveDrawer still gets the old tool. OnChangeDrawingTool, raised by the callers
// afterwards, finds the new one.
void DrawerMain::Activate(DrawingModes mode, IDrawer& tool) {
  SetActiveDrawingMode(mode);
  _activeDrawer = &tool;
  tool.ActivateDrawer();
}

void DrawerMain::ChangeDrawingModeToFill(bool on) {
  if (!on) return;
  DeselectStampAndText();
  Activate(DrawingModes::fill, *_tools.fill);
  ShowFillSettings(true);
  OnChangeDrawingTool.Raise();
}

void DrawerMain::ChangeDrawingModeToStamp(bool on) {
  if (!on) return;
  DeselectText();
  Activate(DrawingModes::stamp, *_tools.stamp);
  OnChangeDrawingTool.Raise();
}

void DrawerMain::ChangeDrawingModeToText(bool on) {
  if (!on) return;
  DeselectStamp();
  Activate(DrawingModes::text, *_tools.text);
  ShowFillSettings(false);
  OnChangeDrawingTool.Raise();
}

void DrawerMain::ChangeDrawingModeToLine(bool on) {
  if (!on) return;
  DeselectText();
  DeselectStamp();
  Activate(DrawingModes::line, *_tools.line);
  OnColorChange.Raise();
  ShowFillSettings(false);
  OnChangeDrawingTool.Raise();
}

void DrawerMain::ChangeDrawingModeToMandalaCreator(bool on) {
  if (!on) return;
  IDrawer* tool = MandalaBoard::Find() ? MandalaBoard::Get().activeCreatorDrawingTool() : nullptr;
  Activate(DrawingModes::erase, tool ? *tool : *_noTool);
  OnChangeDrawingTool.Raise();
}

void DrawerMain::BtnChangeDrawingModeToStamp(bool on) {
  ChangeDrawingModeToStamp(on);
  if (on) AnalyticsHandler::SetStampToolUsed(true);
}

void DrawerMain::BtnChangeDrawingModeToText(bool on) {
  Log::Info("On:{}", on);
  ChangeDrawingModeToText(on);
  if (on) AnalyticsHandler::SetTextToolUsed(true);
}

void DrawerMain::BtnChangeDrawingModeToLine(bool on) {
  ChangeDrawingModeToLine(on);
  if (on) AnalyticsHandler::SetLineToolUsed(true);
}

// ---- Colour

void DrawerMain::ChangeCurColor(Color newColor) {
  if (!NearlyEqual(newColor, _curColor)) SetColor(newColor);
}

void DrawerMain::ChangeCurColor(const Node& newColorObject) {
  if (const Graphic* graphic = newColorObject.Get<Graphic>()) SetColor(graphic->GetColor());
}

// The colour is stored before anyone is told, so whoever reads CurColor in response gets the new
// one. Of the tools, only the active one is called directly.
void DrawerMain::SetColor(Color color) {
  _curColor = color;
  _activeDrawer->ChangeColor();
  OnColorChange.Raise();
}

// ---- Touches

void DrawerMain::SetDrawingEnabled(bool enabled) {
  // A drawing that could not be opened takes no edit, whatever turns drawing on again: nothing of it could be saved.
  _drawingEnabled = enabled && !Coloring::Instance()->HasLoadFailed();
  // Raised on each successful enabling, even if drawing was already on, and not on disabling.
  if (_drawingEnabled) OnDrawInputEnabled.Raise();
}

void DrawerMain::SetStampMotherTouched(bool touched) { _touches->Tool().stampMotherTouched = touched; }
void DrawerMain::SetTextMotherTouched(bool touched) { _touches->Tool().textMotherTouched = touched; }
float DrawerMain::MinimumDragDistance() const { return _touches->Tool().MinimumDragDistance(); }
bool DrawerMain::BoolDrawing() const { return _touches->Tool().BoolDrawing(); }

bool DrawerMain::RaycastGameUI() {
  const Node* hit = PointerSystem::Raycast(Input::PointerPosition());
  return hit && hit->IsOnLayer(object_layer::kUI);
}

bool DrawerMain::pointerOverBottomGui() {
  return Input::PointerPosition().y < CanvasBackground::Instance()->DeviceMaxDrawingViewPortScreenSpaceCorners()[0].y;
}

// ---- What the canvas holds

void DrawerMain::SetContents(Contents contents) {
  _contents = contents;
  AnnounceWhetherHoldsChanges();
}

void DrawerMain::MarkStored() {
  SetContents({.isClear = false, .needsSaving = false});
  // With steps left on the stack, undoing them all leads away from what was just stored. Saving
  // after three strokes gives needsSaving = true here; reopening with an empty history gives
  // false.
  _contentsWithAllUndone = {.isClear = false, .needsSaving = !_undoStack.IsEmpty()};
}

void DrawerMain::MarkNotStored() {
  MarkChanged();
  // Replaces what MarkStored assumed: even with everything undone, the canvas still counts as
  // unsaved.
  _contentsWithAllUndone = _contents;
}

void DrawerMain::askClear() {
  if (BoolCanvasClear()) return;
  DeselectStampAndText();
  PopupLayer::Get().OpenPopup(PopupType::ClearDrawing, {}, [this] { BtnConfirmedClearTheCanvas(); });
}

void DrawerMain::BtnConfirmedClearTheCanvas() {
  Log::Info("User confirmed clearing the canvas. Here we go!");
  ClearCanvas();
  ZoomController::Instance()->ZoomOut();
  if (Navigator::Get().ActiveScreen() != ScreenType::canvas || Coloring::Instance()->IsBlankPageOpen()) return;
  // The canvas must already be cleared here. The fill arrays are reset before the colour
  // processing starts anew, and only for a page with line art on the canvas screen.
  if (FillTool* fill = FillTool::Find()) {
    fill->ResetFillArrays();
    fill->initProcessColor();
  }
  if (ColorSampler* eyeDropper = ColorSampler::Find()) eyeDropper->ForgetColors();
}

void DrawerMain::ClearCanvas() {
  Log::Info("DrawerMain: Clear Canvas");
  ClearObjects();
  if (_config.loadedDrawingObject) _config.loadedDrawingObject->SetActive(false);
  if (StampEditor* stamps = StampEditor::Find()) stamps->ResetStampSpawnGrid();
  OnClearColoringPage.Raise();
}

void DrawerMain::ClearObjects() {
  // The running stroke is cancelled first, while its objects and undo records still exist.
  _touches->Tool().cancelCurrentDrawingAction();
  for (IDrawer* tool : {_tools.fill, _tools.line, _tools.stamp, _tools.text}) tool->ClearObjects();
  if (MandalaBoard* mandala = MandalaBoard::Find()) mandala->ClearObjects();
  clearUndoStack();
  for (const auto layer : {sorting_layer::kBackground, sorting_layer::kStamps}) _sortingOrder[std::string(layer)] = 0;
  // Default contents mean clear and nothing to save. This pair is set before SetContents raises
  // its event, so an undo made by a listener would already find it.
  _contentsWithAllUndone = {};
  SetContents({});
}

void DrawerMain::HandleScreenChanged(ScreenName from, ScreenName to) {
  if (!HasLeftColoring(from, to)) return;
  Log::Info("OnAfterScreenchange try to clear the canvas...");
  if (!IsCanvasInUse()) ClearCanvas();
}

// ---- Undo

void DrawerMain::addToUndoStack(UndoStackObject action, bool performColoringCombiner) {
  _undoStack.Push(std::move(action));
  MarkChanged();
  OnAddToUndoStack.Raise();
  AnnounceWhetherUndoable();
  // Comes last, so that the combiner finds the new record on the stack and the flags already up to
  // date.
  if (performColoringCombiner) ColoringCombiner::Instance()->PersistImageExceptLastUndoSteps();
}

void DrawerMain::UndoLastDraw() {
  OnUndoDrawingAction.Raise();
  AnalyticsHandler::LogDefaultActivityEvent(LogType::UndoDrawingAction);
  DeselectStampAndText();
  if (_undoStack.IsEmpty()) {
    // With nothing to take back, the flags are simply set again; the undo event and the analytics
    // entry above have gone out all the same.
    SetContents(_contentsWithAllUndone);
    return Log::Info("UndoStack.Count == 0");
  }

  // Taking back a step also departs from the last save. After a save with two strokes, the first
  // undo leaves needsSaving true through this line; the second ends in _contentsWithAllUndone,
  // which MarkStored set to true as well. On a fresh page, undoing the only stroke ends in clear
  // and nothing to save.
  MarkChanged();
  TakeBackNewest();
  AnnounceWhetherUndoable();
  if (!_undoStack.IsEmpty()) return;
  SetContents(_contentsWithAllUndone);
  if (MandalaBoard* mandala = MandalaBoard::Find()) mandala->SetOkButtonStatus(false);
}

void DrawerMain::TakeBackNewest() {
  // Popped before it is undone, so that the nested call for a mirrored stroke finds the record
  // beneath on top.
  const UndoStackObject record = _undoStack.Pop();
  if (record.action == UndoAction::RemoveSymmetryLines) {
    UndoSymmetryLines(record.Previous<SymmetryLines>());
  } else {
    UndoHistory::TakeBack(record);
  }
}

void DrawerMain::UndoSymmetryLines(const SymmetryLines& lines) {
  // The lines are found by name and hidden, not destroyed. A count of 3 covers the prefix followed
  // by 0, 1 and 2; names that are not found are skipped.
  for (int i = 0; i < lines.numberOffLines; ++i) {
    if (Node* line = Scene::Find(lines.firstPartOfLineName + std::to_string(i))) line->SetActive(false);
  }
  // The line that the twin mirrors lies beneath, of the same stroke: the user took one step, so no step is announced
  // for it.
  if (lines.isMirrorPencil) {
    if (!_undoStack.IsEmpty()) TakeBackNewest();
    return;
  }
  // Not reached for a mirror twin, so the board's points are taken back by the record beneath, if
  // that one holds symmetry lines too.
  if (MandalaBoard* mandala = MandalaBoard::Find()) mandala->undoLastLinePoints(lines.mandalaPointsUndoCounter);
}

// Forgets the step without reverting its paint, and leaves the contents flags alone.
void DrawerMain::removeLastUndoStack() {
  if (!_undoStack.IsEmpty()) _undoStack.Pop();
  AnnounceWhetherUndoable();
}

void DrawerMain::removeLastUndoStackIf(const std::function<bool(const UndoStackObject&)>& isOfStroke) {
  // The emptiness test must come first, since back() on an empty history is undefined. Restoring
  // the flags that addToUndoStack set is left to the caller, through RestoreContents.
  if (!_undoStack.IsEmpty() && isOfStroke(_undoStack.Records().back())) _undoStack.Pop();
  AnnounceWhetherUndoable();
}

void DrawerMain::clearUndoStack() {
  _undoStack.Clear();
  AnnounceWhetherUndoable();
}

void DrawerMain::DropOldestUndoSteps(int count) {
  _undoStack.DropOldest(count);
  // Dropped steps can no longer be undone, so undoing the rest never leads back to a clear or
  // stored canvas. With 5 of 25 steps dropped, 20 undos still leave the paint of those 5.
  _contentsWithAllUndone = {.isClear = false, .needsSaving = true};
  AnnounceWhetherUndoable();
}

void DrawerMain::AnnounceWhetherUndoable() {
  if (std::exchange(_canUndo, !_undoStack.IsEmpty()) != _canUndo) OnCanUndoChange.Raise(_canUndo);
  // _canUndo is one half of what this call weighs, so it has to be updated first.
  AnnounceWhetherHoldsChanges();
}

void DrawerMain::AnnounceWhetherHoldsChanges() {
  // Just after a save with steps on the stack, needsSaving is false but _canUndo keeps this true.
  // The event is raised only when the combined answer flips.
  const bool holdsChanges = _canUndo || _contents.needsSaving;
  if (std::exchange(_holdsChanges, holdsChanges) != holdsChanges) OnHoldsChangesChange.Raise(holdsChanges);
}

}  // namespace coloring
