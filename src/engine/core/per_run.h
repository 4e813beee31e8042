// Static spelling without static lifetime: class-wide state is stored in the running app and ends with it, so that a
// test can start the app, quit it and start it again in one process. Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace coloring {

// The storage of one run. The Engine has one; a test of plain code can make its own.
class RunStorage {
 public:
  RunStorage();
  ~RunStorage();
  RunStorage(const RunStorage&) = delete;
  RunStorage& operator=(const RunStorage&) = delete;

  static bool Exists() { return _current != nullptr; }

 private:
  template <class T>
  friend class PerRun;

  static std::size_t NewSlot();
  static void* Find(std::size_t slot) {
    return _current && slot < _current->_slots.size() ? _current->_slots[slot] : nullptr;
  }
  static void* Store(std::size_t slot, std::shared_ptr<void> value);

  static inline RunStorage* _current = nullptr;
  std::vector<void*> _slots;
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _values;
};

// A static variable of which every run has its own copy, made at first use and destroyed in reverse order.
template <class T>
class PerRun {
 public:
  PerRun() : _make([](const void*) -> std::shared_ptr<void> { return std::make_shared<T>(); }) {}
  explicit PerRun(T initial)
      : _initial(std::make_shared<T>(std::move(initial))), _make([](const void* from) -> std::shared_ptr<void> {
          return std::make_shared<T>(*static_cast<const T*>(from));
        }) {}
  PerRun(const PerRun&) = delete;
  PerRun& operator=(const PerRun&) = delete;

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    void* value = RunStorage::Find(_slot);
    return static_cast<T*>(value ? value : RunStorage::Store(_slot, _make(_initial.get())));
  }

 private:
  std::size_t _slot = RunStorage::NewSlot();
  std::shared_ptr<const void> _initial;
  std::shared_ptr<void> (*_make)(const void* initial);
};

}  // namespace coloring
