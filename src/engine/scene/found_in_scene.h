// The base of a manager that is looked up in the scene on first use, and never created.
#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"

namespace coloring {

template <class T>
class FoundInScene : public Component {
 public:
  // Null while the scene has no active T.
  static T* instance() {
    if (!*_instance) *_instance = Scene::FindComponent<T>();
    return _instance->Get();
  }

 private:
  static inline PerRun<Handle<T>> _instance;
};

}  // namespace coloring
