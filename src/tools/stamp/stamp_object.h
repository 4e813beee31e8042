// One stamp on the page. It is mirrored by the scale of its picture's node.
#pragma once

#include <optional>
#include <string>

#include "tools/placed/placed_object.h"

namespace coloring {

class Image;
struct Sprite;

struct StampUndoStackObject {
  ObjectPose pose;
  glm::vec2 flipXY{1, 1};

  bool operator==(const StampUndoStackObject&) const = default;
};

class StampObject : public PlacedObject {
 public:
  // The artwork has an Image.
  explicit StampObject(Parts parts);

  // Either makes it complete at once: a new stamp at a place on the screen, or a saved one.
  void SetDefaultValues(const Sprite& sprite, glm::vec2 position);
  void SetLoadedValues(const Sprite& sprite, const StampSaveObject& record);
  StampSaveObject ToRecord(int sortingOrder) const;

  const std::string& SpriteName() const;
  float FlipX() const { return _flip.x; }
  float FlipY() const { return _flip.y; }
  void FlipOnXAxis(bool calledOnLoad);
  void FlipOnYAxis() { SetFlip({_flip.x, -_flip.y}); }

  // With each move of the finger; the first only takes hold.
  void SetStampContainerPosition(glm::vec2 finger);

  // ---- The toolset's buttons

  void OnPointerDownFlipButton();
  void OnPointerUpFlipButton() { SetDragable(IsInEditMode()); }
  void DeleteActiveStamp();

  // When the app loses focus.
  void DeactivateEditMode();

  void BeginEditing() override;
  void EndEditing(bool animate) override;
  void CreateUndoStackObject() override { _temporaryUndoStackObject = Snapshot(); }
  void Undo(const UndoStackObject& record) override;

 private:
  void OnUpdate() override;
  void OnTouchHoldStampToSelect() override;
  void SwitchToOwnTool() override;
  void Select() override;
  bool HasChanged() const override { return Snapshot() != _temporaryUndoStackObject; }
  void SnapIntoPlace() override { ClampToLastStampActionValues(); }
  void KeepUndoStackObject() override;

  Image& StampImage() const;
  void Show(const Sprite& sprite, glm::vec2 size);
  void SetFlip(glm::vec2 flip);
  void ClampToLastStampActionValues();
  StampUndoStackObject Snapshot() const { return {Pose(), _flip}; }

  glm::vec2 _flip{1, 1};  // Apart from the picture's scale, which the deselect animation shakes.
  std::optional<glm::vec2> _previousMousePosition;
  StampUndoStackObject _temporaryUndoStackObject;
};

}  // namespace coloring
