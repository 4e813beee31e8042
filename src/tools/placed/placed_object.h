// What a stamp and a text box have in common: they lie on the page, are selected by a touch or a hold, and are turned
// and resized by a handle on their selection frame, the toolset. The node is the object's container, measured in
// drawing pixels; its place among its siblings is the drawing order.
#pragma once

#include <optional>
#include <string_view>

#include "canvas/drawer.h"
#include "canvas/undo/undo_stack_object.h"
#include "engine/scene/node_tweens.h"
#include "foundation/analytics/log_type.h"
#include "foundation/model/stamp_save_object.h"
#include "tools/placed/edit_rules.h"

namespace coloring {

// The part of an undo snapshot that both kinds have.
struct ObjectPose {
  glm::vec2 position{};
  glm::vec2 containerSize{};
  float prevRotationZ = 0;
  int sortingOrder = 0;

  bool operator==(const ObjectPose&) const = default;
};

class PlacedObject : public Component, public Undoable {
 public:
  struct Parts {
    Handle<Node> artwork;  // The picture or the label.
    Handle<Node> toolset;  // On the object layer "UI", so that no saved picture shows it.
    float ToolsetScaleDownValue = 1;
    glm::vec2 punchAmount{0.1f, 0.1f};
    Punch punch{.seconds = 0.5f, .vibrato = 8, .elasticity = 0.5f};
  };

  // The foremost object whose touch area is on that object layer and under the pointer, or null.
  static PlacedObject* UnderPointer(std::string_view objectLayer);

  // ---- Selection

  // The finger lands on the object and leaves it.
  virtual void OnTouchObject();
  virtual void OnPointerUp() { OnReleaseObjectTouch(); }
  void OnReleaseObjectTouch();

  // Selects it if its tool is active. With the other kind's tool, or when forced, it first switches to its own tool,
  // unless an object of the other kind lies under the finger too.
  void ActivateEditMode(bool force);

  bool IsInEditMode() const { return _isInEditMode; }
  bool IsDragable() const { return _isDragable; }
  void ToggleToolset(bool show) { _parts.toolset->SetActive(show); }

  // For its manager. A new object is selected as it is made, and its making lasts until it is first let go of.
  virtual void BeginEditing();
  void BeginMaking() { _isBeingMade = true; }
  virtual void EndEditing(bool animate);

  // ---- Undo. The snapshot is taken on selection, and recorded on deselection if the object has changed since.

  virtual void CreateUndoStackObject() = 0;
  void CreateUndoStackObjectAndSetAsLastSibling();

  // ---- Geometry

  void OnClickRotateResizeHandle();
  void OnReleaseRotateResizeHandle() { _handle.reset(); }
  bool UsingRotateResizeTool() const { return _handle.has_value(); }

  int SortingOrder() const { return GetNode().SiblingIndex(); }
  float ContainerRectRotationZ() const { return GetNode().Rotation(); }
  float GetMinBoundaryWidth() const { return Limits().min; }
  float GetMaxBoundaryWidth() const { return Limits().max; }
  void CheckSizeBoundaries() { SetSizeWithinBounds(GetNode().Size()); }
  static float zoomScale();

  // Keeps the toolset's controls at their size on the screen.
  void OnZoomContainerChanged();

 protected:
  // What sets stamps and text boxes apart.
  struct Kind {
    DrawingModes tool;
    DrawingModes otherTool;
    std::string_view otherLayer;
    WidthLimits shareOfPageWidth;
    float toolsetSize;  // As a multiple of the object's.
    UndoAction removal;
    LogType actionLog;
  };

  PlacedObject(const Kind& kind, Parts parts) : _kind(kind), _parts(std::move(parts)) {}

  void OnCreate() override;
  void OnUpdate() override;

  virtual void SwitchToOwnTool() = 0;
  virtual void Select() = 0;
  // Since the snapshot.
  virtual bool HasChanged() const = 0;
  // As an edit, or the object's making, is let go of, the object may settle into a tidier pose, as part of that step.
  virtual void SnapIntoPlace() {}
  virtual void KeepUndoStackObject() = 0;
  virtual void OnResized() {}

  ObjectPose Pose() const;
  void SetPose(const ObjectPose& pose);
  void SetSize(glm::vec2 size);
  // Within the widths that editing allows, keeping the aspect.
  void SetSizeWithinBounds(glm::vec2 size) { SetSize(Limits().Clamp(size)); }
  void SetRotation(float degrees) { GetNode().SetRotation(NormalizedDegrees(degrees)); }
  void MoveWithinPage(glm::vec2 worldPosition);
  void SetDragable(bool dragable) { _isDragable = dragable; }

  // It stays in its place, hidden, for undo to show again.
  void Remove();
  void ReportAction(std::string_view action) const;

  Node& Artwork() const { return *_parts.artwork; }
  void FinishDeselectAnimation() { _punch.Complete(); }
  virtual void OnTouchHoldStampToSelect();

 private:
  WidthLimits Limits() const;
  void FollowHandle();
  void DoDeselectAnimation();

  Kind _kind;
  Parts _parts;
  bool _isInEditMode = false;
  bool _isDragable = false;
  bool _isBeingMade = false;
  std::optional<HandleGesture> _handle;
  Tween _punch;
};

}  // namespace coloring
