// A piece of behaviour or of looks on a node.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace coloring {

class Node;

// The life cycle, in order:
//   OnCreate      once, when the node is first active in the scene; a tree that is activated as a whole is complete
//   OnEnable      each time the component becomes enabled on an active node
//   OnStart       once, before its first OnUpdate and before it is first drawn
//   OnUpdate      every frame while enabled; then tasks and tweens run; then OnLateUpdate
//   OnDisable     each time it stops being enabled on an active node
//   OnDestroy     once, if OnCreate ran
// OnFocus, OnPause and OnQuit reach the enabled components between frames. Components hear each of these in the order
// they were created.
class Component : public Object {
 public:
  // Not yet available in the constructor.
  Node& GetNode() const { return *_node; }
  bool HasNode() const { return _node != nullptr; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // The task goes on while the node is inactive, and dies with this component.
  TaskHandle StartTask(Task task) { return Tasks::Start(*this, std::move(task)); }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() { _hasUpdate = false; }
  virtual void OnLateUpdate() { _hasLateUpdate = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class LifeCycle;

  // Runs the hooks that the node's and the component's present state call for.
  void Settle();
  void Destroy();

  Node* _node = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  // Cleared by the default hooks, so that a component without them costs nothing per frame.
  bool _hasUpdate = true;
  bool _hasLateUpdate = true;
};

}  // namespace coloring
