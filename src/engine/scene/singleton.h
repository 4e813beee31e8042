// The base of the managers of which a run has exactly one.
#pragma once

#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace coloring {

template <class T>
class Singleton : public Component {
 public:
  // The T in the scene. If there is none it is created, and then outlives the scenes; a T that needs references from
  // the scene cannot be, and gives null. Null too once a T has been destroyed, for the app is then shutting down.
  static T* Instance() {
    State& state = *_state;
    if (state.applicationIsQuitting()) {
      Log::Warning("[Singleton] Instance '{}' is al verwijderd. Zal geen nieuwe aanmaken - return null.", Name());
      return nullptr;
    }
    const std::lock_guard lock(state.lock);
    if (!state.instance) state.instance = FindOrCreate();
    return static_cast<T*>(state.instance);
  }

 protected:
  Singleton() { _state->all.emplace_back(this); }

 private:
  struct State {
    bool applicationIsQuitting() const {
      for (const Handle<Component>& manager : all) {
        if (!manager) return true;
      }
      return false;
    }

    std::vector<Handle<Component>> all;
    Component* instance = nullptr;
    std::recursive_mutex lock;
  };

  static std::string Name() { return TypeName(typeid(T)); }

  static Component* FindOrCreate() {
    std::vector<Component*> active;
    for (const Handle<Component>& manager : _state->all) {
      if (manager->GetNode().IsActiveInHierarchy()) active.push_back(manager.Get());
    }
    if (active.size() > 1) {
      Log::Error(
          "[Singleton] Instance '{}' staat meerdere keren in de scene, probeer de scene te heropenen of verwijder een "
          "instance.",
          Name());
    }
    if (!active.empty()) return active.front();
    if constexpr (std::is_default_constructible_v<T>) {
      return &Scene::Root().AddChild("Manager " + Name()).template Add<T>();
    } else {
      // One that is switched off is better than none.
      return _state->all.empty() ? nullptr : _state->all.front().Get();
    }
  }

  static inline PerRun<State> _state;
};

}  // namespace coloring
