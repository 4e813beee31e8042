/*
 * Keeps a toggle's state and its group's active toggle in step.
 */
#include "engine/widgets/toggle.h"

namespace coloring {

Toggle::Toggle(const Config& config) : _group(config.group) { SetIsOnWithoutNotify(config.isOn); }

void Toggle::SetIsOn(bool on) {
  if (_isOn == on) return;
  SetIsOnWithoutNotify(on);
  OnValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  if (!_group) return;

  Toggle* const previous = _group->ActiveToggle();
  if (previous == this) {
    if (!on) _group->_active = nullptr;
  } else if (on) {
    // Set before the previous toggle is switched off, so that its nested call no longer finds
    // itself active and leaves the group's new choice alone.
    _group->_active = this;
    if (previous) previous->SetIsOn(false);
  }
}

void Toggle::OnTapped() {
  const bool mustStayOn = _isOn && _group;
  if (!mustStayOn) SetIsOn(!_isOn);
}

}  // namespace coloring
