// Ownership of what a C library hands out: a unique_ptr that gives it back through the library's own function.
#pragma once

#include <memory>

namespace coloring {

template <auto Release>
struct Releaser {
  template <class T>
  void operator()(T* resource) const {
    Release(resource);
  }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace coloring
