// Ownership of what the C libraries behind the text hand out.
#pragma once

#include <glib-object.h>

#include <memory>

namespace coloring {

template <auto Release>
struct Releaser {
  template <class T>
  void operator()(T* resource) const {
    Release(resource);
  }
};

template <class T, auto Release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace coloring
