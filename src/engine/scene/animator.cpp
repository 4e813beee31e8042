/*
 * Reactions subscribe to named events; booleans raise theirs at once, while triggers wait in
 * _pending for OnLateUpdate.
 */
#include "engine/scene/animator.h"

namespace coloring {

void Animator::OnTrigger(const std::string& name, Action play) { _triggers[name].Subscribe(this, std::move(play)); }

void Animator::OnBool(const std::string& name, std::function<void(bool)> play) {
  _flags[name].changed.Subscribe(this, std::move(play));
}

void Animator::SetTrigger(std::string_view name) {
  // A trigger that is set twice in a frame plays once, in the place of its last setting.
  ResetTrigger(name);
  _pending.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(_pending, name); }

void Animator::SetBool(const std::string& name, bool value) {
  Flag& flag = _flags[name];
  if (std::exchange(flag.value, value) != value) flag.changed.Raise(value);
}

void Animator::OnLateUpdate() {
  // The list is emptied first, so a trigger set by a reaction waits for the next round.
  for (const std::string& name : std::exchange(_pending, {})) _triggers[name].Raise();
}

}  // namespace coloring
