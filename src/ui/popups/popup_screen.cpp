/*
 * Shows and hides one popup panel through a boolean of the animator that all panels share, and
 * records which popup is open.
 */
#include "ui/popups/popup_screen.h"

#include "engine/scene/node.h"

namespace coloring {

void PopupScreen::OnCreate() {
  // The first panel created looks the animator up among its parents; later ones reuse it.
  if (!*popupAnimator) *popupAnimator = GetNode().GetInParents<Animator>();
}

void PopupScreen::Show() {
  // Undoes the zero scale that an instant Hide leaves behind, without which the panel would stay
  // invisible.
  if (GetNode().Scale() == glm::vec2(0)) GetNode().SetScale({1, 1});
  _shown = true;
  SetCurrentlyOpenPopup(Type());
  (*popupAnimator)->SetBool(_config.TriggerName, true);
}

void PopupScreen::Hide(bool instantHide) {
  if (instantHide) GetNode().SetScale({0, 0});
  _shown = false;
  // Clears the record whichever popup it names, so when popups change, the old one must be hidden
  // before the new one is shown.
  SetCurrentlyOpenPopup(PopupType::none);
  (*popupAnimator)->SetBool(_config.TriggerName, false);
}

}  // namespace coloring
