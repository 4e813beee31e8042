// One step of the undo history. The history knows nothing of tools: the object that changed takes its own change back.
//
//   addToUndoStack({.undoObject = node, .action = UndoAction::ChangeStamp, .previous = snapshot}, true);
//   void StampObject::Undo(const UndoStackObject& record) { Restore(record.Previous<StampUndoStackObject>()); }
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace coloring {

class Node;

enum class UndoAction {
  CreateObject,
  CreateFloodfillObject,
  MoveObject,
  ChangeGradient,
  CreateStamp,
  ChangeStamp,
  RemoveStamp,
  CreateText,
  ChangeText,
  RemoveText,
  RemoveSymmetryLines,
};

// The tags of the nodes that flattening merges into the background and destroys.
namespace paint_tag {
inline constexpr std::string_view kFill = "FillObject";
inline constexpr std::string_view kLine = "LineObject";
}  // namespace paint_tag

struct UndoStackObject {
  Handle<Node> undoObject;
  UndoAction action = UndoAction::CreateObject;
  std::any previous;  // Whatever the object needs to restore itself, in a type of its own.

  template <class State>
  const State& Previous() const {
    return std::any_cast<const State&>(previous);
  }

  bool IsCreation() const {
    using enum UndoAction;
    return action == CreateObject || action == CreateFloodfillObject || action == CreateStamp || action == CreateText;
  }
  bool IsRemoval() const { return action == UndoAction::RemoveStamp || action == UndoAction::RemoveText; }
};

// The state of a RemoveSymmetryLines record, which has no object: its nodes are found by their names.
struct SymmetryLines {
  std::string firstPartOfLineName;  // Followed by 0, 1, ...
  int numberOffLines = 0;
  int mandalaPointsUndoCounter = 0;
  bool isMirrorPencil = false;  // The record beneath is the other half of the same stroke.
};

// For a component of a record's object. Creations and removals need none: the history destroys the one and shows the
// other again.
class Undoable {
 public:
  virtual ~Undoable() = default;

  // Takes back a change: any record that is neither a creation nor a removal.
  virtual void Undo(const UndoStackObject& record) = 0;

  // Just before the history destroys the object.
  virtual void OnCreationUndone() {}

  // Looks as it did before the change until the result is called. Only paint, which gets flattened, has to.
  virtual Action Rewind(const UndoStackObject& /*record*/) {
    return [] {};
  }
};

}  // namespace coloring
