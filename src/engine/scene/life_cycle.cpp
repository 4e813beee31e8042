/*
 * Passes the events of a frame on to components through lists of handles, which Component::Settle
 * fills. Dead components leave null handles, which are skipped and cleared out later.
 */
#include "engine/scene/life_cycle.h"

#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace coloring {
namespace {

using Components = std::vector<Handle<Component>>;

PerRun<Components> all, starting, updating, lateUpdating;

// By index, because a hook may add components; those wait for the next round.
template <class Call>
void ForEachEnabled(const Components& components, Call call) {
  // The count is taken before the first call, so components added by a hook are left out of this
  // round.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    if (Component* component = components[i].Get(); component && component->IsActiveAndEnabled()) call(*component);
  }
}

}  // namespace

void LifeCycle::Enlist(Component& component) {
  for (Components* list : {&*all, &*updating, &*lateUpdating}) list->emplace_back(component);
}

void LifeCycle::QueueStart(Component& component) { starting->emplace_back(component); }

void LifeCycle::Start() {
  if (!starting->empty()) std::erase(*all, nullptr);
  // An OnStart may activate further components, so this goes on until no more are queued.
  while (!starting->empty()) {
    ForEachEnabled(std::exchange(*starting, {}), [](Component& component) {
      // A component that was disabled and enabled again before its start is queued twice; the flag
      // lets the second entry pass. One that is disabled now is dropped, and queued again by
      // Settle when it is next enabled.
      if (!std::exchange(component._started, true)) component.OnStart();
    });
  }
}

void LifeCycle::Update() {
  std::erase_if(*updating, [](const auto& component) { return !component || !component->_hasUpdate; });
  ForEachEnabled(*updating, [](Component& component) {
    // A component enabled since the last Start has to wait, so that OnStart comes before its first
    // update.
    if (component._started) component.OnUpdate();
  });
}

void LifeCycle::LateUpdate() {
  std::erase_if(*lateUpdating, [](const auto& component) { return !component || !component->_hasLateUpdate; });
  ForEachEnabled(*lateUpdating, [](Component& component) {
    if (component._started) component.OnLateUpdate();
  });
}

void LifeCycle::Focus(bool hasFocus) {
  ForEachEnabled(*all, [=](Component& component) { component.OnFocus(hasFocus); });
}

void LifeCycle::Pause(bool isPaused) {
  ForEachEnabled(*all, [=](Component& component) { component.OnPause(isPaused); });
}

void LifeCycle::Quit() {
  ForEachEnabled(*all, [](Component& component) { component.OnQuit(); });
}

}  // namespace coloring
