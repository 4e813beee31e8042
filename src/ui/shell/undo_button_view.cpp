/*
 * Shows the undo button when the drawer reports that undo has become possible, and hides it when
 * it no longer is. A click undoes the last draw and swings the arrow.
 */
#include "ui/shell/undo_button_view.h"

#include "canvas/drawer_main.h"
#include "engine/scene/node_tweens.h"
#include "foundation/analytics/analytics_handler.h"

namespace coloring {
namespace {

// A second swing on top of the first would leave the arrow askew.
void SwingUnlessSwinging(Node& arrow, Tween& swing) {
  if (!swing.IsActive()) swing = PunchRotation(arrow, 30, {.seconds = 0.3f, .vibrato = 1, .elasticity = 0});
}

}  // namespace

void UndoButtonView::OnCreate() {
  // Hidden until the first event, which this view relies on to learn that there is something to
  // undo.
  _config.undoButton->SetActive(false);
  DrawerMain::OnCanUndoChange.Subscribe(
      this, [this](bool canUndo) { canUndo ? showUndoButton() : _config.undoButton->SetActive(false); });
}

void UndoButtonView::showUndoButton() {
  Node& button = *_config.undoButton;
  // Without this, a repeated report would shrink a visible button to nothing and let it grow
  // again.
  if (button.IsActiveSelf()) return;
  Log::Info(" Undo button show");
  button.SetActive(true);
  button.SetScale({0, 0});
  TweenScale(button, 1, 0.3f);
}

void UndoButtonView::HandleUndoClick() {
  AnalyticsHandler::LogAction(action_category::kColoring, "Undo click");
  DrawerMain::Instance()->UndoLastDraw();
  SwingUnlessSwinging(*_config.Arrow, _swing);
}

void undoClickShow::showRotateAndBack() { SwingUnlessSwinging(GetNode(), _swing); }

}  // namespace coloring
