// The objects of a stream that is being read, by their ids. They may refer to objects that come later, so the tree is
// put together only at the end.
#pragma once

#include <optional>
#include <unordered_map>

#include "foundation/io/nrbf/value.h"

namespace coloring::nrbf {

// Far deeper than any record of the app, far too shallow to exhaust the stack.
inline constexpr int kMaxDepth = 32;

class ObjectTable {
 public:
  // A member or an item: a value, or the id of one.
  struct Slot {
    Value value;
    std::optional<std::int32_t> reference;
  };

  // The slots are the values of the record's members, or the array's items.
  void Add(std::int32_t id, Record record, std::vector<Slot> slots);
  void Add(std::int32_t id, ObjectArray array, std::vector<Slot> slots);
  void Add(std::int32_t id, Value complete);

  // Throws for a reference to nothing, and for a tree that is too deep, as one with a cycle is.
  Value Resolve(std::int32_t rootId) { return std::get<Value>(Complete(rootId, 0).object); }

 private:
  struct Entry {
    std::variant<Value, Record, ObjectArray> object;
    std::vector<Slot> slots;
    int height = 0;
  };

  void Insert(std::int32_t id, Entry entry);
  const Entry& Complete(std::int32_t id, int depth);

  std::unordered_map<std::int32_t, Entry> _entries;
};

}  // namespace coloring::nrbf
