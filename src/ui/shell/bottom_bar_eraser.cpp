/*
 * Switches the eraser on for the brush or fill tool, and off again as soon as the user turns to
 * something else. The eraser indicator is itself the state that EraserActivated reads.
 * ActivateEraser remembers the active swatch, and DisableEraserIfEnabled either brings it back or
 * forgets it, depending on what ended the erasing. ListenForTheEndOfErasing ties these two endings
 * to events from other parts of the UI.
 */
#include "canvas/drawer_main.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/ports/navigator.h"
#include "tools/brush/line_drawer.h"
#include "tools/eyedropper/eye_dropper.h"
#include "tools/fill/fill_drawer.h"
#include "ui/palette/main_color_selector_controller.h"
#include "ui/palette/shade_button.h"
#include "ui/panels/popup_view.h"
#include "ui/shell/bottom_bar_controller.h"
#include "ui/style_bar/extend_bar_view.h"
#include "ui/swatches/swatch_color_button_view.h"
#include "ui/tool_menu/tool_selector_view.h"

namespace coloring {

void BottomBarController::ListenForTheEndOfErasing() {
  // For interruptions that bring no new colour: the swatch used before erasing becomes active
  // again.
  const auto backToTheOldColor = [this] { DisableEraserIfEnabled(true); };
  PopupView::OnOpenPopup.Subscribe(this, backToTheOldColor);
  DrawerMain::OnUndoDrawingAction.Subscribe(this, backToTheOldColor);
  EyeDropper::OnEyeDropperActivated.Subscribe(this, backToTheOldColor);
  Navigator::OnBeforeScreenChange.Subscribe(this, backToTheOldColor);
  ToolSelectorView::ToolsMenuShow.Subscribe(this, [backToTheOldColor](bool shown) {
    // The event also reports the menu closing, which is no reason to stop erasing.
    if (shown) backToTheOldColor();
  });
  ExtendBarView::OnExtendBarShow.Subscribe(this, [backToTheOldColor](extendBarCurrentStatus status) {
    if (status != extendBarCurrentStatus::Closed) backToTheOldColor();
  });

  // The colour that the user has just chosen must not give way to the remembered one.
  const auto onToTheNewColor = [this] { DisableEraserIfEnabled(false); };
  SpecificColorButtonController::OnSpecificColorButtonClicked.Subscribe(this, onToTheNewColor);
  MainColorSelectorController::OnChangePrimaryColor.Subscribe(this, onToTheNewColor);
  SwatchColorButtonView::OnSwatchButtonActivated.Subscribe(this, onToTheNewColor);
}

void BottomBarController::ToggleEraser() { EraserActivated() ? DisableEraserIfEnabled(true) : ActivateEraser(); }

void BottomBarController::ActivateEraser() {
  const DrawingModes mode = DrawerMain::Instance()->ActiveDrawingMode();
  // Logged before the mode is examined, so attempts in modes without an eraser are recorded too.
  AnalyticsHandler::LogAction(action_category::kColoring, "Select Texttool: From " + std::string(NameOf(mode)));
  if (mode == DrawingModes::fill) {
    FillDrawer::Instance()->SetEraserActivated(true);
  } else if (mode == DrawingModes::line) {
    LineDrawer::Instance()->SetEraserActivated(true);
  } else {
    // Other modes have no eraser, so the indicator stays off and the swatch keeps its mark.
    return;
  }

  SpecificColorButtonController::DeactivateAllSpecificButtons();
  _config.eraserActiveIndicator->SetActive(true);
  _activatedSwatchButtonBeforeEraser = SwatchColorButtonView::CurrentlyActiveSwatchButtonView();
  // Only the swatch's look changes here; the handle keeps it for the return.
  if (_activatedSwatchButtonBeforeEraser) _activatedSwatchButtonBeforeEraser->ShowInactive();
  // Raised last, so that listeners already find EraserActivated true.
  OnEraserEnabled.Raise();
}

void BottomBarController::DisableEraserIfEnabled(bool activateSwatchButtonIfActivatedBefore) {
  // Most of the subscribed events come while nothing is being erased. This also stops a nested
  // call, should MakeActive below raise the swatch event, because the indicator is off by then.
  if (!EraserActivated()) return;
  // Both, for the tool may have changed since the eraser came on.
  FillDrawer::Instance()->SetEraserActivated(false);
  LineDrawer::Instance()->SetEraserActivated(false);
  _config.eraserActiveIndicator->SetActive(false);

  // The swatch last, or a shade of the same colour would take its mark away again.
  OnEraserDisabled.Raise();
  // Emptied in either case, so that a swatch from this round cannot come back after a later one.
  const auto swatch = std::exchange(_activatedSwatchButtonBeforeEraser, nullptr);
  if (swatch && activateSwatchButtonIfActivatedBefore) swatch->MakeActive();
}

}  // namespace coloring
