// The stamps and the text boxes, as far as the canvas deals with them. Of each kind at most one is selected. The canvas
// works without either.
#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/service.h"

namespace coloring {

class Node;
struct StampSaveObject;
struct TextSaveObject;

class ObjectEditor {
 public:
  virtual ~ObjectEditor() = default;

  // The selected object's handle is in use, so the canvas leaves the touches alone.
  virtual bool IsUsingRotateResizeTool() const = 0;

  // The selected object follows the finger, which SetPosition passes on.
  virtual bool IsDragable() const = 0;
  virtual void SetPosition(glm::vec2 position) = 0;

  // A finger went down on the canvas while this is the active tool.
  virtual void DeselectIfTouchedOutside(glm::vec2 position) = 0;

  // Ends the edit mode: animated, and not as the confirm button does.
  virtual void Deselect() = 0;
  virtual bool HasSelection() const = 0;
};

class StampEditor : public ObjectEditor, public Service<StampEditor> {
 public:
  virtual void ResetStampSpawnGrid() = 0;

  // The record of a child of the stamp-and-text container; nothing if it is not a stamp. And the way back, false when
  // the record names a stamp that the app does not have (as a newer version may write).
  virtual std::optional<StampSaveObject> RecordOf(const Node& child, int sortingOrder) const = 0;
  virtual bool Replay(const StampSaveObject& record) = 0;
};

class TextEditor : public ObjectEditor, public Service<TextEditor> {
 public:
  virtual void DeselectWithoutAnimation() = 0;

  virtual std::optional<TextSaveObject> RecordOf(const Node& child, int sortingOrder) const = 0;
  virtual bool Replay(const TextSaveObject& record) = 0;
};

void DeselectStamp();
void DeselectText();
void DeselectStampAndText();

}  // namespace coloring
