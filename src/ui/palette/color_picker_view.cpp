#include "ui/palette/color_picker_view.h"

#include "foundation/analytics/analytics_handler.h"
#include "ui/palette/shade_button.h"
#include "ui/panels/popup_controller.h"
#include "ui/panels/popup_view.h"
#include "ui/picker/color_picker.h"

namespace coloring {

void ColorPickerView::SetColor(Color color) { _picker->Show(color.WithAlpha(1)); }

void ColorPickerView::ApplyColor() {
  AnalyticsHandler::LogAction(action_category::kColorpicker, "Apply color");
  // Rounded to bytes, as a swatch or the eyedropper will give it back.
  if (*HandleColorPicked) (*HandleColorPicked)(Color::FromBytes(_picker->GetColor().ToBytes()));
  PopupController::Instance()->PUView().tryCloseCurrentlyOpenPopup();
  SpecificColorButtonController::DeactivateAllSpecificButtons();
  OnColorPickedFromPicker.Raise();
}

}  // namespace coloring
