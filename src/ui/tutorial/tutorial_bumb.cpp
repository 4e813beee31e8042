/*
 * Wakes every two seconds and pulses the node, unless a more important button has claimed
 * `highestPriorityRunning`, which all buttons share.
 */
#include "ui/tutorial/tutorial_bumb.h"

#include "engine/scene/node_tweens.h"
#include "foundation/settings/preference_keys.h"
#include "platform/preferences.h"

namespace coloring {

bool tutorialBumb::TutorialEnded() const {
  return Preferences::Get().HasKey(pref::BumpTutorialEnded(GetNode().Name()));
}

void tutorialBumb::SetTutorialEnded() { Preferences::Get().SetInt(pref::BumpTutorialEnded(GetNode().Name()), 1); }

void tutorialBumb::endTutorial() {
  SetTutorialEnded();
  *highestPriorityRunning = 0;
}

Task tutorialBumb::Pulse() {
  while (true) {
    co_await Seconds(2);
    if (TutorialEnded()) co_return;
    if (!IsActiveAndEnabled() || _priority < *highestPriorityRunning) continue;
    PunchScale(GetNode(), {0.06f, 0.06f}, {.seconds = 0.5f, .vibrato = 10, .elasticity = 1});
    *highestPriorityRunning = _priority;
  }
}

}  // namespace coloring
