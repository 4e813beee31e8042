#include "engine/core/per_run.h"

#include <stdexcept>

namespace coloring {

RunStorage::RunStorage() {
  if (_current) throw std::logic_error("Only one run can be under way at a time");
  _current = this;
}

RunStorage::~RunStorage() {
  // One at a time, because a destructor may still use (or even bring back) another value.
  while (!_values.empty()) {
    auto [slot, value] = std::move(_values.back());
    _values.pop_back();
    value.reset();
    _slots[slot] = nullptr;
  }
  _current = nullptr;
}

std::size_t RunStorage::NewSlot() {
  static std::size_t count = 0;
  return count++;
}

void* RunStorage::Store(std::size_t slot, std::shared_ptr<void> value) {
  if (!_current) throw std::logic_error("State of a run was used while nothing runs");
  if (slot >= _current->_slots.size()) _current->_slots.resize(slot + 1);
  _current->_slots[slot] = value.get();
  _current->_values.emplace_back(slot, std::move(value));
  return _current->_slots[slot];
}

}  // namespace coloring
