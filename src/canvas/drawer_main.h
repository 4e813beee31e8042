// The hub of the canvas: the active tool, the current colour, the undo history and whether there is anything to save.
// Each frame it lets the touches paint, pan or pinch. Erasing is no tool of its own but a mode of the brush and the
// fill tool.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "canvas/drawer.h"
#include "canvas/undo/undo_history.h"
#include "engine/core/color.h"
#include "engine/scene/singleton.h"

namespace coloring {

class TouchArbiter;
enum class ScreenName;

class DrawerMain : public Singleton<DrawerMain> {
 public:
  struct Config {
    Handle<Node> loadedDrawingObject;  // Hidden when the canvas is cleared.
  };

  static inline StaticEvent<DrawingModes> OnDrawingModeChange;  // Before the tool itself changes.
  static inline StaticEvent<> OnChangeDrawingTool;
  static inline StaticEvent<> OnColorChange;
  static inline StaticEvent<> OnDrawInputEnabled;
  static inline StaticEvent<> OnDrawingStarted;
  static inline StaticEvent<> OnSingleFingerDragStarted;
  static inline StaticEvent<> OnMultiFingerInputStarted;
  static inline StaticEvent<> OnFingerUpAfterDrawing;
  static inline StaticEvent<> OnAddToUndoStack;
  static inline StaticEvent<bool> OnCanUndoChange;       // Whether the history holds anything, whenever that changes.
  static inline StaticEvent<bool> OnHoldsChangesChange;  // Whether there is anything to undo or unsaved.
  static inline StaticEvent<> OnUndoDrawingAction;
  static inline StaticEvent<> OnClearColoringPage;

  explicit DrawerMain(Config config);
  ~DrawerMain() override;

  // ---- Tools. With false these do nothing, so that a toggle can be bound to them.

  void ChangeDrawingModeToFill(bool on);
  void ChangeDrawingModeToStamp(bool on);
  void ChangeDrawingModeToText(bool on);
  void ChangeDrawingModeToLine(bool on);
  void ChangeDrawingModeToMandalaCreator(bool on);

  // The same, noting the tool's use for analytics.
  void BtnChangeDrawingModeToStamp(bool on);
  void BtnChangeDrawingModeToText(bool on);
  void BtnChangeDrawingModeToLine(bool on);

  DrawingModes ActiveDrawingMode() const { return _activeDrawingMode; }
  void SetActiveDrawingMode(DrawingModes mode);
  IDrawer& ActiveDrawer() const { return *_activeDrawer; }

  // ---- Colour

  Color CurColor() const { return _curColor; }
  void ChangeCurColor(Color newColor);
  void ChangeCurColor(const Node& newColorObject);  // The colour of its graphic, announced even if it is the same.

  // ---- Touches

  bool DrawingEnabled() const { return _drawingEnabled; }
  void SetDrawingEnabled(bool enabled);
  bool EyeDropperEnabledByButton() const { return _eyeDropperEnabledByButton; }
  void SetEyeDropperEnabledByButton(bool enabled) { _eyeDropperEnabledByButton = enabled; }

  // The finger is on a button of the stamp or font palette, and may drag a new object out of it.
  void SetStampMotherTouched(bool touched);
  void SetTextMotherTouched(bool touched);

  // The screen pixels that a touch must move to be a stroke or a pan.
  float MinimumDragDistance() const;
  bool BoolDrawing() const;
  Node* DragTarget() const { return _dragTarget.Get(); }
  void SetDragTarget(Handle<Node> target) { _dragTarget = std::move(target); }

  // Whether the pointer is on a control, and whether it is below the viewport.
  static bool RaycastGameUI();
  static bool pointerOverBottomGui();

  // ---- What the canvas holds

  struct Contents {
    bool isClear = true;
    bool needsSaving = false;
  };

  bool BoolCanvasClear() const { return _contents.isClear; }
  bool BoolSaveNecessary() const { return _contents.needsSaving; }
  Contents CurrentContents() const { return _contents; }
  // Something to undo or something unsaved: what there is to finish.
  bool HoldsChanges() const { return _holdsChanges; }
  void MarkChanged() { SetContents({.isClear = false, .needsSaving = true}); }
  // The changes are not to be stored: the user declined them, or they went into a created mandala instead.
  void DiscardChanges() { SetContents({.isClear = _contents.isClear, .needsSaving = false}); }
  // For a stroke that was taken back: the canvas holds again what it held before.
  void RestoreContents(Contents contents) { SetContents(contents); }

  // These also decide what the two flags say once everything has been undone.
  void MarkStored();     // The canvas is a drawing as it lies on disk: just saved, or just reopened.
  void MarkNotStored();  // A save has failed after all.

  void askClear();
  void BtnConfirmedClearTheCanvas();
  void ClearCanvas();
  void ClearObjects();

  // The next sorting order of each paint layer.
  std::map<std::string, int, std::less<>>& SortingOrder() { return _sortingOrder; }

  // ---- Undo

  // A record is a change that was made, so from then on the drawing needs saving.
  void addToUndoStack(UndoStackObject action, bool performColoringCombiner);
  void UndoLastDraw();
  void removeLastUndoStack();

  // For a stroke that is cancelled, whose step would undo nothing: pops the newest record if it is the stroke's.
  void removeLastUndoStackIf(const std::function<bool(const UndoStackObject&)>& isOfStroke);
  void clearUndoStack();
  const UndoHistory& UndoStack() const { return _undoStack; }

  // For the flattening, once the background shows them: the oldest records go, and their paint with them.
  void DropOldestUndoSteps(int count);

 private:
  struct Tools {
    IDrawer *line, *stamp, *fill, *text;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  IDrawer& FindTool(std::string_view nodeName, std::string_view sortingLayer);
  void Activate(DrawingModes mode, IDrawer& tool);
  void SetColor(Color color);
  void HandleScreenChanged(ScreenName from, ScreenName to);
  void TakeBackNewest();  // With the record beneath, where the two are one stroke.
  void UndoSymmetryLines(const SymmetryLines& lines);
  void SetContents(Contents contents);
  void AnnounceWhetherUndoable();
  void AnnounceWhetherHoldsChanges();

  Config _config;
  std::unique_ptr<TouchArbiter> _touches;
  std::unique_ptr<IDrawer> _noTool;  // Stands in an empty slot.
  Tools _tools{};
  IDrawer* _activeDrawer;
  DrawingModes _activeDrawingMode = DrawingModes::line;
  Color _curColor = kWhite;
  bool _drawingEnabled = false;
  bool _eyeDropperEnabledByButton = false;
  Handle<Node> _dragTarget;
  std::map<std::string, int, std::less<>> _sortingOrder;

  UndoHistory _undoStack;
  bool _canUndo = false;
  bool _holdsChanges = false;
  Contents _contents;
  Contents _contentsWithAllUndone;
};

}  // namespace coloring
