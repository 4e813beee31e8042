/*
 * Shows the gradient preview in fill mode and the line style preview in line mode; in other modes
 * both are hidden.
 */
#include "ui/style_bar/settings_button_view.h"

#include "canvas/drawer_main.h"
#include "ui/style_bar/gradient_previews.h"

namespace coloring {

void SettingsButtonView::OnEnable() { setButtonToDrawingMode(DrawerMain::Instance()->ActiveDrawingMode()); }

void SettingsButtonView::OnStart() {
  setButtonToDrawingMode(DrawerMain::Instance()->ActiveDrawingMode());
  DrawerMain::OnDrawingModeChange.Subscribe(this, &SettingsButtonView::setButtonToDrawingMode);
  // Painted once by hand, since the event reports only later changes. The preview itself is the
  // subscriber, not this view.
  _config.gradientPreview->ChangeColor();
  DrawerMain::OnColorChange.Subscribe(_config.gradientPreview.Get(), &gradientButtonController::ChangeColor);
}

void SettingsButtonView::setButtonToDrawingMode(DrawingModes mode) {
  _config.gradientSelectButton->SetActive(mode == DrawingModes::fill);
  _config.linestyleSelectButton->SetActive(mode == DrawingModes::line);
}

}  // namespace coloring
