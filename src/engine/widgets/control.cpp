/*
 * Gives the control to the first finger that lands and ignores others until that one lifts, loses
 * its click or the control is disabled.
 */
#include "engine/widgets/control.h"

namespace coloring {

void Control::OnPointerDown(const PointerEvent& event) {
  if (_finger) return;
  _finger = event.fingerId;
  OnPressed.Raise(true);
}

void Control::OnClickCancelled(const PointerEvent& event) {
  if (IsHeldBy(event)) LetGo();
}

void Control::OnPointerUp(const PointerEvent& event) {
  // Kept for OnPointerClick, since LetGo forgets the finger before the click arrives.
  _holderJustLifted = IsHeldBy(event);
  if (_holderJustLifted) LetGo();
}

void Control::OnPointerClick(const PointerEvent&) {
  if (_holderJustLifted) OnTapped();
}

void Control::LetGo() {
  if (std::exchange(_finger, std::nullopt)) OnPressed.Raise(false);
}

}  // namespace coloring
