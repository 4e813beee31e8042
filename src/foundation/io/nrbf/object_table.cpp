/*
 * Stores objects with their slots unfilled and completes them from the root down by recursion.
 * Complete replaces each reference by the finished value of its target, then turns the entry
 * itself into a Value, so an object that is shared is built once. Objects that the root does not
 * reach are never completed.
 */
#include "foundation/io/nrbf/object_table.h"

#include <algorithm>

namespace coloring::nrbf {

void ObjectTable::Add(std::int32_t id, Record record, std::vector<Slot> slots) {
  Insert(id, {std::move(record), std::move(slots)});
}

void ObjectTable::Add(std::int32_t id, ObjectArray array, std::vector<Slot> slots) {
  Insert(id, {std::move(array), std::move(slots)});
}

void ObjectTable::Add(std::int32_t id, Value complete) { Insert(id, {std::move(complete)}); }

void ObjectTable::Insert(std::int32_t id, Entry entry) {
  if (!_entries.emplace(id, std::move(entry)).second) throw CorruptData("Two objects have the same id");
}

const ObjectTable::Entry& ObjectTable::Complete(std::int32_t id, int depth) {
  const auto found = _entries.find(id);
  if (found == _entries.end()) throw CorruptData("A reference leads nowhere");
  Entry& entry = found->second;
  // The height of a finished entry counts too, so a shared object that was built near the root is
  // still refused where it would hang too deep. In a cycle no entry gets finished, so the depth
  // grows until this throws.
  if (depth + entry.height > kMaxDepth) throw CorruptData("The objects are nested too deeply");
  if (std::holds_alternative<Value>(entry.object)) return entry;

  for (Slot& slot : entry.slots) {
    if (!slot.reference) continue;
    const Entry& target = Complete(*slot.reference, depth + 1);
    // Overwrites the whole slot, which clears the reference as well.
    slot = {std::get<Value>(target.object)};
    entry.height = std::max(entry.height, target.height + 1);
  }

  if (Record* record = std::get_if<Record>(&entry.object)) {
    // Slots and members are matched by position, so the record needs at least as many members as
    // it has slots.
    for (std::size_t i = 0; i < entry.slots.size(); ++i) record->members[i].value = entry.slots[i].value;
    entry.object = Value(std::move(*record));
  } else {
    auto& array = std::get<ObjectArray>(entry.object);
    for (const Slot& slot : entry.slots) array.items.push_back(slot.value);
    entry.object = Value(std::move(array));
  }
  return entry;
}

}  // namespace coloring::nrbf
