#include "engine/widgets/control.h"

namespace coloring {

void Control::SetInteractable(bool interactable) {
  if (std::exchange(_isInteractable, interactable) == interactable) return;
  if (!interactable) LetGo();
  OnInteractableChanged.Raise(interactable);
}

void Control::OnPointerDown(const PointerEvent& event) {
  if (!_isInteractable || _finger) return;
  _finger = event.fingerId;
  OnPressed.Raise(true);
}

void Control::OnClickCancelled(const PointerEvent& event) {
  if (IsHeldBy(event)) LetGo();
}

void Control::OnPointerUp(const PointerEvent& event) {
  _holderJustLifted = IsHeldBy(event);
  if (_holderJustLifted) LetGo();
}

void Control::OnPointerClick(const PointerEvent&) {
  if (_holderJustLifted && _isInteractable) OnTapped();
}

void Control::LetGo() {
  if (std::exchange(_finger, std::nullopt)) OnPressed.Raise(false);
}

}  // namespace coloring
