/*
 * Announces the chosen family and marks its button. A tap, or a new drawing for the default
 * family, makes the controller raise the hub's event with its own model; each view then compares
 * that model with its controller's and turns its mark on or off. A colour from the eyedropper
 * takes the same path if the family contains it, and otherwise just clears the mark.
 */
#include "ui/palette/family_button.h"

#include "canvas/coloring.h"
#include "engine/gfx/graphic.h"
#include "engine/scene/node_tweens.h"
#include "foundation/analytics/analytics_handler.h"
#include "tools/eyedropper/eye_dropper.h"
#include "ui/palette/color_picker_view.h"
#include "ui/palette/main_color_selector_controller.h"

namespace coloring {

void PrimaryColorButtonController::OnCreate() {
  EyeDropper::OnColorPickedByEyedropper.Subscribe(this, &PrimaryColorButtonController::handleColorChangedByOtherMethod);
  if (_primaryColor.IsDefault) Coloring::OnStartNewDrawing.Subscribe(this, &PrimaryColorButtonController::Choose);
}

void PrimaryColorButtonController::OnStart() {
  if (_primaryColor.IsDefault) Choose();
}

void PrimaryColorButtonController::Choose() const {
  MainColorSelectorController::PrimaryColorButtonClickHandler(_primaryColor, true);
}

void PrimaryColorButtonController::OnThisPrimaryButtonClickHandler() {
  AnalyticsHandler::LogAction(action_category::kColoring, "Click primary color");
  Choose();
}

void PrimaryColorButtonController::handleColorChangedByOtherMethod(Color color) {
  Log::Info("Colorchange to: RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
  if (_primaryColor.ContainsColor(color)) {
    // The flag is false so that the grid looks for the picked shade instead of jumping to the
    // family's default and changing the colour.
    MainColorSelectorController::PrimaryColorButtonClickHandler(_primaryColor, false);
  } else {
    _view->ShowAsActive(false);
  }
}

void PrimaryColorButtonView::OnCreate() {
  _config.thisPrimaryButtonController->_view = this;
  _config.colorImage->SetColor(_config.thisPrimaryButtonController->PrimaryColor().BaseColor);
  MainColorSelectorController::OnChangePrimaryColor.Subscribe(this, &PrimaryColorButtonView::OnAnyPrimaryButtonClicked);
  ColorPickerView::OnColorPickedFromPicker.Subscribe(this, [this] { ShowAsActive(false); });
}

void PrimaryColorButtonView::OnAnyPrimaryButtonClicked(const PrimaryColorModel& clickedPrimary,
                                                       bool /*switchToDefault*/) {
  // Compares addresses, not colours, so the event must carry the controller's own model; a copy
  // would match no button, even with equal shades.
  ShowAsActive(&clickedPrimary == &_config.thisPrimaryButtonController->PrimaryColor());
}

void PrimaryColorButtonView::ShowAsActive(bool isThisOneActive) {
  // A repeated call ends here, so a scale tween already running towards the right size is not
  // restarted.
  if (_config.activeIndicator->IsActiveSelf() == isThisOneActive) return;
  _config.activeIndicator->SetActive(isThisOneActive);
  Node& chip = _config.colorImage->GetNode();
  Tweens::Kill(chip);
  isThisOneActive ? TweenScale(chip, 1.16f, 0.2f) : TweenScale(chip, 1, 0.4f);
}

}  // namespace coloring
