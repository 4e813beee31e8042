/*
 * Subscribes one listener to six events, all in the owner's name. They are not merged, so the
 * listener has to bear being called when its menu is already closed.
 */
#include "ui/tool_menu/interruptions.h"

#include "canvas/drawer_main.h"
#include "ui/panels/popup_view.h"
#include "ui/shell/bottom_bar_controller.h"

namespace coloring {

void WhenUserMovesOn(Object& owner, const Action& listener) {
  DrawerMain::OnDrawingStarted.Subscribe(&owner, listener);
  DrawerMain::OnSingleFingerDragStarted.Subscribe(&owner, listener);
  DrawerMain::OnMultiFingerInputStarted.Subscribe(&owner, listener);
  DrawerMain::OnUndoDrawingAction.Subscribe(&owner, listener);
  BottomBarController::OnEraserEnabled.Subscribe(&owner, listener);
  PopupView::OnOpenPopup.Subscribe(&owner, listener);
}

}  // namespace coloring
