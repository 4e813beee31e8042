/*
 * Shows one panel at a time in a shared container, growing it from nothing to open it and
 * shrinking it to close. The handle to the panel doubles as the shown state, so it stays set until
 * the shrinking ends or an instant close cuts it short.
 */
#include "ui/panels/popup_view.h"

#include "engine/scene/node_tweens.h"
#include "foundation/ports/popup_layer.h"

namespace coloring {

void PopupView::OnCreate() { _popupMainContainer->SetActive(false); }

bool PopupView::CanOpen() const { return !IsPopupShown() && !PopupLayer::Get().IsPopupOpen(); }

bool PopupView::tryOpenPopup(Node& panel) {
  if (!CanOpen()) return false;
  _popupMainContainer->SetActive(true);
  panel.SetActive(true);
  panel.SetIgnoresTouches(false);
  panel.SetScale({0, 0});
  TweenScale(panel, 1, TIME_FOR_POPUP_ANIMATION).Eased(Ease::OutCubic);
  _currentlyOpenPopup = panel;
  OnOpenPopup.Raise();
  return true;
}

void PopupView::tryCloseCurrentlyOpenPopup() {
  // With nothing shown the exchange is not reached, so the flag cannot stay set and block the
  // closing of the next panel.
  if (!IsPopupShown() || std::exchange(_isClosing, true)) return;
  Node& panel = *_currentlyOpenPopup;
  // A double tap must not answer twice.
  panel.SetIgnoresTouches(true);
  Tweens::Kill(panel);
  TweenScale(panel, 0, TIME_FOR_POPUP_ANIMATION).OnComplete([this] { tryCloseCurrentlyOpenPopupInstantly(); });
}

void PopupView::tryCloseCurrentlyOpenPopupInstantly() {
  if (!IsPopupShown()) return;
  Node& panel = *std::exchange(_currentlyOpenPopup, nullptr);
  _isClosing = false;
  Tweens::Kill(panel);
  _popupMainContainer->SetActive(false);
  panel.SetActive(false);
}

}  // namespace coloring
