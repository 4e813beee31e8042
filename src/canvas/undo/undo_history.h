// The stack of undo records, and what taking them back and dropping them does to their objects.
#pragma once

#include <vector>

#include "canvas/undo/undo_stack_object.h"

namespace coloring {

class UndoHistory {
 public:
  int Count() const { return static_cast<int>(_records.size()); }
  bool IsEmpty() const { return _records.empty(); }

  // Oldest first.
  const std::vector<UndoStackObject>& Records() const { return _records; }

  void Push(UndoStackObject record) { _records.push_back(std::move(record)); }
  UndoStackObject Pop();
  void Clear() { _records.clear(); }

  // Nothing happens to an object that is gone.
  static void TakeBack(const UndoStackObject& record);

  // Makes the paint look as it did after the oldest `count` records, until the result is called.
  [[nodiscard]] Action RewindTo(int count) const;

  // Destroys the paint of those records, but for the areas that a later record recolours: there the first such record
  // becomes the area's creation.
  void DropOldest(int count);

 private:
  std::vector<UndoStackObject> _records;
};

}  // namespace coloring
