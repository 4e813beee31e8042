/*
 * Keeps the undo records as a vector with the newest at the back, and applies them to the nodes
 * they refer to. Taking back is final, while RewindTo changes the look for a moment and returns
 * the way back. Dropping destroys paint that has been flattened elsewhere, so the caller must have
 * its image in place first.
 */
#include "canvas/undo/undo_history.h"

#include <algorithm>
#include <set>
#include <span>

#include "engine/scene/node.h"

namespace coloring {
namespace {

bool IsPaint(const Node& node) { return node.Tag() == paint_tag::kFill || node.Tag() == paint_tag::kLine; }

// The result brings the change back.
Action Rewind(const UndoStackObject& record) {
  const Handle<Node>& node = record.undoObject;
  // An object that is gone or already hidden gives an empty action, so the replay does not show
  // what was hidden before.
  if (!node || !node->IsActiveSelf()) return {};
  if (record.action == UndoAction::CreateObject || record.action == UndoAction::CreateFloodfillObject) {
    node->SetActive(false);
    return [node] { node->SetActive(true); };
  }
  Undoable* object = node->Get<Undoable>();
  return object && IsPaint(*node) ? object->Rewind(record) : Action();
}

}  // namespace

// The history must not be empty.
UndoStackObject UndoHistory::Pop() {
  UndoStackObject record = std::move(_records.back());
  _records.pop_back();
  return record;
}

void UndoHistory::TakeBack(const UndoStackObject& record) {
  Node* node = record.undoObject.Get();
  if (!node || record.action == UndoAction::MoveObject) return;
  // The node of a removal was only hidden, so showing it is enough.
  if (record.IsRemoval()) return node->SetActive(true);

  Undoable* object = node->GetInChildren<Undoable>();
  if (record.IsCreation()) {
    if (object) object->OnCreationUndone();
    node->Destroy();
  } else if (object) {
    object->Undo(record);
  }
}

Action UndoHistory::RewindTo(int count) const {
  std::vector<Action> replays;
  for (int i = Count() - 1; i >= count; --i) {
    // Rewinds from newest to oldest, but puts each replay in front, so that they run from oldest
    // to newest.
    if (Action replay = Rewind(_records[i])) replays.insert(replays.begin(), std::move(replay));
  }
  return [replays = std::move(replays)] {
    for (const Action& replay : replays) replay();
  };
}

// `count` must not exceed Count(). With fill A, line B and a gradient change of A, dropping two
// destroys B, keeps A and turns the gradient record into A's creation. Undoing that then removes A
// and uncovers what lies beneath.
void UndoHistory::DropOldest(int count) {
  std::set<const Node*> keptAreas;
  for (UndoStackObject& record : std::span(_records).subspan(count)) {
    const bool isOfArea =
        record.action == UndoAction::CreateFloodfillObject || record.action == UndoAction::ChangeGradient;
    // The insertion succeeds only for the first kept record of an area; later ones stay gradient
    // changes.
    if (isOfArea && record.undoObject && keptAreas.insert(record.undoObject.Get()).second) {
      record = {record.undoObject, UndoAction::CreateFloodfillObject};
    }
  }
  for (const UndoStackObject& record : std::span(_records).first(count)) {
    Node* node = record.undoObject.Get();
    // Stamps and texts are not paint, so they outlive their dropped records.
    if (node && IsPaint(*node) && !keptAreas.contains(node)) node->Destroy();
  }
  _records.erase(_records.begin(), _records.begin() + count);
}

}  // namespace coloring
