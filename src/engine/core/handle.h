// References that know when their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace coloring {

// Anything that handles can point to and that can own subscriptions, tasks and tweens.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { EndLife(); }

  bool IsAlive() const { return *_alive; }

 protected:
  // Empties every handle, ahead of the destructor.
  void EndLife() { *_alive = false; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Reads as empty once its target is destroyed. T needs to be complete only where a handle is made from a T.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : Handle(&target) {}
  Handle(T* target) : _target(target) {
    if (target) _alive = static_cast<const Object*>(target)->_alive;
  }
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
      : Handle(other.Get()) {}

  T* Get() const { return _alive && *_alive ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) throw std::logic_error("An empty handle was used");
    return _target;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* _target = nullptr;
  std::shared_ptr<const bool> _alive;
};

}  // namespace coloring
