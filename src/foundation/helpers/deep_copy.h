// Copies a graph of objects that hold each other by shared_ptr, with the same sharing and the same cycles.
#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <unordered_map>

namespace coloring {

class DeepCopier;

class DeepCopyable {
 public:
  virtual ~DeepCopyable() = default;

  // A shallow copy, of the object's own class.
  virtual std::shared_ptr<DeepCopyable> CloneMethod() const = 0;

  // Passes every field to the copier, after those of the base class: `Base::CopyFields(copy); copy(_a, _b);`.
  virtual void CopyFields(DeepCopier& copy) = 0;
};

// Turns the fields of a shallow copy into deep copies.
class DeepCopier {
 public:
  template <class... Fields>
  void operator()(Fields&... fields) {
    (Deepen(fields), ...);
  }

 private:
  template <class T>
  void Deepen(std::shared_ptr<T>& object) {
    if (!object) return;
    const auto [entry, isNew] = _visited.try_emplace(object);
    if (isNew) entry->second = object->CloneMethod();
    object = std::static_pointer_cast<T>(entry->second);
    if (isNew) object->CopyFields(*this);
  }

  // A callable would still act on the original.
  template <class Signature>
  void Deepen(std::function<Signature>& callable) {
    callable = nullptr;
  }

  template <class T>
  void Deepen(T& value) {
    if constexpr (requires { value.CopyFields(*this); }) {
      value.CopyFields(*this);
    } else if constexpr (std::ranges::range<T>) {
      for (auto&& element : value) Deepen(element);
    } else if constexpr (requires { value.second; }) {
      Deepen(value.second);
    }
  }

  // Original to copy, by identity.
  std::unordered_map<std::shared_ptr<DeepCopyable>, std::shared_ptr<DeepCopyable>> _visited;
};

class Extensions {
 public:
  template <class T>
  static T Copy(T originalObject) {
    DeepCopier()(originalObject);
    return originalObject;
  }
};

}  // namespace coloring
