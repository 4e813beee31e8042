// Calls the components' hooks on behalf of the engine.
#pragma once

namespace coloring {

class Component;

class LifeCycle {
 public:
  static void Start();
  static void Update();
  static void LateUpdate();
  static void Focus(bool hasFocus);
  static void Pause(bool isPaused);
  static void Quit();

 private:
  friend class Component;
  static void Enlist(Component& component);
  static void QueueStart(Component& component);
};

}  // namespace coloring
