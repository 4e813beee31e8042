// Makes a button pulse every two seconds until it has been used. Of several, only the most important pulses.
#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace coloring {

class tutorialBumb : public Component {
 public:
  explicit tutorialBumb(int priority) : _priority(priority) {}

  // For good: it is stored under the node's name.
  void endTutorial();

  bool TutorialEnded() const;
  void SetTutorialEnded();

 private:
  void OnStart() override { StartTask(Pulse()); }
  Task Pulse();

  static inline PerRun<int> highestPriorityRunning;
  int _priority;
};

}  // namespace coloring
