/*
 * Settle compares what has run so far with the present state of node and component, and calls the
 * hooks that close the gap.
 */
#include "engine/scene/component.h"

#include "engine/scene/life_cycle.h"
#include "engine/scene/node.h"

namespace coloring {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) == enabled || !_node) return;
  _node->Invalidate();
  Settle();
}

bool Component::IsActiveAndEnabled() const { return _enabled && _node && _node->IsActiveInHierarchy(); }

void Component::Settle() {
  if (!_created && _node->IsActiveInHierarchy()) {
    // Set before the hook, so that an OnCreate which calls SetEnabled does not cause a second one.
    _created = true;
    LifeCycle::Enlist(*this);
    OnCreate();
  }
  if (_running == IsActiveAndEnabled()) return;
  _running = !_running;
  if (_running) {
    if (!_started) LifeCycle::QueueStart(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::Destroy() {
  if (_created) OnDestroy();
  EndLife();
}

}  // namespace coloring
